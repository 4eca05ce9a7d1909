#include "render/BoardRenderer.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>

#include "render/BoardAtRatio.h"
#include "render/ImageCopy.h"

namespace klotzfall::render {

using namespace game;

namespace {

constexpr QColor kGridColor(164, 97, 43);
constexpr int kVerticalGridLines = kColumns - 1;
constexpr int kHorizontalGridLines = kRows - 1;

// Each line of the 1-pixel solid grid pen as the rectangle of pixels it covers.
constexpr std::array<QRect, kVerticalGridLines + kHorizontalGridLines> makeGridLines()
{
    std::array<QRect, kVerticalGridLines + kHorizontalGridLines> lines{};
    int n = 0;
    for (int c = 1; c <= kVerticalGridLines; ++c) lines[n++] = QRect(c * kCellSize, 0, 1, kBoardHeight);
    for (int r = 1; r <= kHorizontalGridLines; ++r) lines[n++] = QRect(0, r * kCellSize, kBoardWidth, 1);
    return lines;
}

constexpr auto kGridLines = makeGridLines();

bool isHorizontalGridRow(int y) { return y > 0 && y % kCellSize == 0; }

}  // namespace

void drawGrid(const GameState& state, QPainter& painter)
{
    // Deliberate: see docs/architecture.md, "Quirks".
    if (state.gridHidden > 0) return;
    QImage* image = directImage(painter);
    if (image == nullptr || image->width() < kBoardWidth || image->height() < kBoardHeight) {
        for (const QRect& line : kGridLines) painter.fillRect(line, kGridColor);
        return;
    }
    // The painter's span filler pays a call per pixel row of a one-pixel-wide line; storing the
    // words directly gives the same pixels several times faster.
    const quint32 word = kGridColor.rgb();
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = 0; y < kBoardHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * stride);
        if (isHorizontalGridRow(y)) {
            std::fill(row, row + kBoardWidth, word);
        } else {
            for (int x = kCellSize; x < kBoardWidth; x += kCellSize) row[x] = word;
        }
    }
}

namespace {

// Keeps the background with the grid over it as one picture; false when the background is missing
// or unfit, and the board is then composed over whatever the off-screen image held.
bool keepBackdrop(const GameState& state, OffscreenBuffer& offscreen, const QImage* background)
{
    const QRect boardRect(0, 0, kBoardWidth, kBoardHeight);
    const bool grid = state.gridHidden <= 0;
    if (background == nullptr || !background->rect().contains(boardRect) ||
        background->format() != QImage::Format_RGB32)
        return false;
    if (offscreen.backdrop.isNull() || offscreen.backdropSource != background->cacheKey() ||
        offscreen.backdropGrid != grid) {
        offscreen.backdrop = background->copy(boardRect);
        QPainter painter(&offscreen.backdrop);
        drawGrid(state, painter);
        offscreen.backdropSource = background->cacheKey();
        offscreen.backdropGrid = grid;
    }
    return true;
}

// The designed order (background and grid, settled cells, the piece, the pause picture), composed
// only inside clip, straight into dest: the rest of dest already shows the board.
void composeBoardPart(const GameState& state, const QImage& backdrop, const QImage* tiles, QImage& dest, ArtCache& art,
                      const QRect& clip)
{
    copyImageRect(dest, clip.topLeft(), backdrop, clip);
    if (tiles != nullptr) {
        TileCopier copier(dest, *tiles);
        for (int c = clip.left() / kCellSize; c <= clip.right() / kCellSize && c < kColumns; ++c) {
            for (int r = clip.top() / kCellSize; r <= clip.bottom() / kCellSize && r < kRows; ++r) {
                const CellCode v = state.board[playfieldIndex(c, r)];
                if (v >= 0) copier.copy(v, QPoint(c * kCellSize, r * kCellSize), clip);
            }
        }
        for (int i = 0; i < kMatrixSize; ++i) {
            for (int j = 0; j < kMatrixSize; ++j) {
                const CellCode v = state.current[matrixIndex(i, j)];
                if (v >= 0) copier.copy(v, QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize), clip);
            }
        }
    }
    if (state.paused) {
        const QRect covered = QRect(0, kPauseOverlayY, kBoardWidth, kBoardWidth) & clip;
        const QImage* overlay = art.picture(themeArt(state.fontColor, ArtRole::PauseOverlay));
        if (overlay != nullptr && !covered.isEmpty())
            copyImageRect(dest, covered.topLeft(), *overlay, covered.translated(0, -kPauseOverlayY));
    }
}

}  // namespace

std::span<const QRect> gridLines() { return kGridLines; }

QColor gridColor() { return kGridColor; }

QRect drawBoard(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    // A window image at another ratio (the window moved to a screen of another density) needs a
    // buffer of its own ratio; the new one has shown nothing, so the whole board is composed.
    if (offscreen.image.devicePixelRatio() != window.devicePixelRatio())
        offscreen = OffscreenBuffer(window.devicePixelRatio());
    if (window.devicePixelRatio() != 1.0) return drawBoardAtRatio(state, offscreen, window, art);
    QImage& a = offscreen.image;
    const QRect boardRect(0, 0, kBoardWidth, kBoardHeight);
    // Deliberate: see docs/architecture.md, "Quirks".
    const bool grid = state.gridHidden <= 0;
    const QImage* background = art.picture(state.backgroundId);
    const QImage* tiles = art.picture(state.tilesetId);
    const bool backdropKept = keepBackdrop(state, offscreen, background);
    const qint64 tilesKey = tiles != nullptr ? tiles->cacheKey() : 0;
    BoardShown& shown = offscreen.shown;

    // Only the falling piece moved: what changed on the board is where it was and where it is.
    // Anything else (a settled cell, a choice, the pause) composes the whole board.
    if (backdropKept && window.format() == a.format() &&
        onlyPieceMayDiffer(shown, state, grid, offscreen.backdropSource, tilesKey)) {
        if (samePiece(shown, state)) return {};
        const QRect changed = (pieceCellsRect(shown.current, shown.pieceX, shown.pieceY) |
                               pieceCellsRect(state.current, state.pieceX, state.pieceY)) &
                              boardRect;
        if (!changed.isEmpty()) composeBoardPart(state, offscreen.backdrop, tiles, window, art, changed);
        shown.current = state.current;
        shown.pieceX = state.pieceX;
        shown.pieceY = state.pieceY;
        return changed;
    }

    if (backdropKept) {
        copyImageRect(a, QPoint(0, 0), offscreen.backdrop, boardRect);
    } else {
        // A missing or short picture leaves what was there; the grid goes over it all the same.
        if (background != nullptr) copyImageRect(a, QPoint(0, 0), *background, boardRect);
        if (grid) {
            QPainter painter(&a);
            drawGrid(state, painter);
        }
    }

    if (tiles != nullptr) {
        TileCopier copier(a, *tiles);
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                const CellCode v = state.board[playfieldIndex(c, r)];
                if (v >= 0) copier.copy(v, QPoint(c * kCellSize, r * kCellSize));
            }
        }
        for (int i = 0; i < kMatrixSize; ++i) {
            for (int j = 0; j < kMatrixSize; ++j) {
                const CellCode v = state.current[matrixIndex(i, j)];
                if (v >= 0) copier.copy(v, QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize));
            }
        }
    }

    if (state.paused) {
        if (const QImage* overlay = art.picture(themeArt(state.fontColor, ArtRole::PauseOverlay)))
            copyImageRect(a, QPoint(0, kPauseOverlayY), *overlay, QRect(0, 0, kBoardWidth, kBoardWidth));
    }

    // What the off-screen image held before decides the picture when the background is missing,
    // so only a board composed over the backdrop can later be composed again in parts.
    shown = BoardShown{backdropKept,    state.board,  state.current,
                       state.pieceX,    state.pieceY, state.paused,
                       state.fontColor, grid,         offscreen.backdropSource,
                       tilesKey};
    return copyChangedRows(window, a, boardRect);
}

}  // namespace klotzfall::render
