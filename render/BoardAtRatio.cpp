/*
 * Draws the board at the window's device pixel ratio while repainting as little as it can.
 * keepBackdrop holds the background and grid ready, and composeBoardPart layers cells, piece and
 * pause overlay on top within a clip. When only the falling piece may differ from what
 * offscreen.shown records, the affected part is composed straight into the window; otherwise the
 * whole board is composed offscreen and copied over. The record must follow each drawing, since
 * the next call decides by it.
 */
#include "render/BoardAtRatio.h"

#include <QPainter>

#include "render/BoardShown.h"
#include "render/DeviceScale.h"
#include "render/ImageCopy.h"

namespace klotzfall::render {

using namespace game;

namespace {

const QRect kBoardRect(0, 0, kBoardWidth, kBoardHeight);

// The background with the grid over it, in device pixels. A missing background leaves black, so the
// board can always be composed in parts.
void keepBackdrop(const GameState& state, OffscreenBuffer& offscreen, ArtCache& art, qreal ratio)
{
    const bool grid = state.gridHidden <= 0;
    const QImage* background = art.picture(state.backgroundId);
    // The cache key belongs to the image content, so a new picture under the same id also rebuilds
    // the backdrop. A missing picture counts as 0.
    const qint64 source = background != nullptr ? background->cacheKey() : 0;
    if (!offscreen.backdrop.isNull() && offscreen.backdropSource == source && offscreen.backdropGrid == grid) return;
    QImage backdrop(toDevice(kBoardRect, ratio).size(), QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    backdrop.setDevicePixelRatio(ratio);
    placePicture(backdrop, art, state.backgroundId, kBoardRect, QPoint(0, 0), kBoardRect);
    if (grid) {
        // Each logical line covers its mapped device pixels: two device pixels wide at ratio 2.
        backdrop.setDevicePixelRatio(1.0);
        QPainter painter(&backdrop);
        for (const QRect& line : gridLines()) painter.fillRect(toDevice(line, ratio), gridColor());
        // Painting ends before the ratio is put back and the image is shared with offscreen.
        painter.end();
        backdrop.setDevicePixelRatio(ratio);
    }
    offscreen.backdrop = backdrop;
    offscreen.backdropSource = source;
    offscreen.backdropGrid = grid;
}

// The designed order, composed only inside the logical clip, straight into dest.
void composeBoardPart(const GameState& state, const QImage& backdrop, QImage& dest, ArtCache& art, const QRect& clip)
{
    const qreal ratio = dest.devicePixelRatio();
    const QRect deviceClip = toDevice(clip, ratio);
    copyImageRect(dest, deviceClip.topLeft(), backdrop, deviceClip);
    // QRect::right() is the last column inside the rectangle, so a clip from x = 60 with width 60
    // ends at 119 and visits columns 3 to 5, not 6.
    for (int c = clip.left() / kCellSize; c <= clip.right() / kCellSize && c < kColumns; ++c) {
        for (int r = clip.top() / kCellSize; r <= clip.bottom() / kCellSize && r < kRows; ++r) {
            const CellCode v = state.board[playfieldIndex(c, r)];
            if (v >= 0)
                placePicture(dest, art, state.tilesetId, tileRect(v), QPoint(c * kCellSize, r * kCellSize), clip);
        }
    }
    for (int i = 0; i < kMatrixSize; ++i) {
        for (int j = 0; j < kMatrixSize; ++j) {
            const CellCode v = state.current[matrixIndex(i, j)];
            if (v >= 0)
                placePicture(dest, art, state.tilesetId, tileRect(v),
                             QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize), clip);
        }
    }
    if (state.paused)
        placePicture(dest, art, themeArt(state.fontColor, ArtRole::PauseOverlay), QRect(0, 0, kBoardWidth, kBoardWidth),
                     QPoint(0, kPauseOverlayY), clip);
}

}  // namespace

// Returns the changed part of the window in logical coordinates, empty when the same piece is
// already shown.
QRect drawBoardAtRatio(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    const qreal ratio = window.devicePixelRatio();
    QImage& a = offscreen.image;
    const bool grid = state.gridHidden <= 0;
    keepBackdrop(state, offscreen, art, ratio);
    const QImage* tiles = art.picture(state.tilesetId);
    const qint64 tilesKey = tiles != nullptr ? tiles->cacheKey() : 0;
    BoardShown& shown = offscreen.shown;

    if (window.format() == a.format() && onlyPieceMayDiffer(shown, state, grid, offscreen.backdropSource, tilesKey)) {
        if (samePiece(shown, state)) return {};
        // Joining the old and new piece areas lets one composition erase the former position and
        // draw the new one. Cutting to the board keeps the clip valid for composeBoardPart.
        const QRect changed = (pieceCellsRect(shown.current, shown.pieceX, shown.pieceY) |
                               pieceCellsRect(state.current, state.pieceX, state.pieceY)) &
                              kBoardRect;
        if (!changed.isEmpty()) composeBoardPart(state, offscreen.backdrop, window, art, changed);
        // Only the piece fields move on here, even when nothing lay on the board to draw.
        // offscreen.image is not updated, which does no harm because the full path composes all of
        // it again.
        shown.current = state.current;
        shown.pieceX = state.pieceX;
        shown.pieceY = state.pieceY;
        return changed;
    }

    composeBoardPart(state, offscreen.backdrop, a, art, kBoardRect);
    // The values are positional, so their order must match the fields of BoardShown. The whole
    // record is replaced, giving the next call a full basis for comparison.
    shown = BoardShown{true,
                       state.board,
                       state.current,
                       state.pieceX,
                       state.pieceY,
                       state.paused,
                       state.fontColor,
                       grid,
                       offscreen.backdropSource,
                       tilesKey};
    return toLogical(copyChangedRows(window, a, toDevice(kBoardRect, ratio)), ratio);
}

}  // namespace klotzfall::render
