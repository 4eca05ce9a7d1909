#include "render/BoardRenderer.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstring>

#include "render/ImageCopy.h"

namespace {

constexpr QColor kGridColor(164, 97, 43);
constexpr int kVerticalGridLines = kColumns - 1;
constexpr int kHorizontalGridLines = kRows - 1;

// Each line of the 1-pixel solid grid pen as the rectangle of pixels it covers.
constexpr std::array<QRect, kVerticalGridLines + kHorizontalGridLines> MakeGridLines()
{
    std::array<QRect, kVerticalGridLines + kHorizontalGridLines> lines{};
    int n = 0;
    for (int c = 1; c <= kVerticalGridLines; ++c) lines[n++] = QRect(c * kCellSize, 0, 1, kBoardHeight);
    for (int r = 1; r <= kHorizontalGridLines; ++r) lines[n++] = QRect(0, r * kCellSize, kBoardWidth, 1);
    return lines;
}

constexpr auto kGridLines = MakeGridLines();

bool IsHorizontalGridRow(int y) { return y > 0 && y % kCellSize == 0; }

// Copies whole tiles of one strip to cell positions; the settled cells always lie inside the
// off-screen image, so all but the falling piece skip the clipping of CopyImageRect.
class TileCopier {
public:
    TileCopier(QImage& dest, const QImage& tiles) : dest_(dest), tiles_(tiles)
    {
        direct_ = tiles.format() == QImage::Format_RGB32 && TakesOpaqueWords(dest) && tiles.height() >= kTileSize;
        if (!direct_) return;
        out_ = dest.bits();
        outStride_ = dest.bytesPerLine();
        inStride_ = tiles.bytesPerLine();
        wholeTiles_ = tiles.width() / kTileSize;
    }

    void Copy(CellCode v, QPoint at)
    {
        const QRect cell(at, QSize(kTileSize, kTileSize));
        if (!direct_ || v >= wholeTiles_ || !dest_.rect().contains(cell)) {
            CopyImageRect(dest_, at, tiles_, TileRect(v));
            return;
        }
        CopyRows(v, at, 0, kTileSize * 4, kTileSize);
    }

    // The part of the tile at `at` that lies inside clip, as the same pixels a whole copy leaves there.
    void Copy(CellCode v, QPoint at, const QRect& clip)
    {
        const QRect cell(at, QSize(kTileSize, kTileSize));
        const QRect part = cell & clip & dest_.rect();
        if (part.isEmpty()) return;
        if (part == cell) {
            Copy(v, at);
            return;
        }
        const QPoint inTile = part.topLeft() - at;
        if (!direct_ || v >= wholeTiles_) {
            CopyImageRect(dest_, part.topLeft(), tiles_, QRect(TileRect(v).topLeft() + inTile, part.size()));
            return;
        }
        CopyRows(v, part.topLeft(), inTile.x() * 4 + inTile.y() * inStride_, part.width() * 4, part.height());
    }

private:
    void CopyRows(CellCode v, QPoint at, qsizetype inOffset, int rowBytes, int rows)
    {
        uchar* out = out_ + at.y() * outStride_ + at.x() * 4;
        const uchar* in = tiles_.constBits() + v * kTileSize * 4 + inOffset;
        for (int row = 0; row < rows; ++row, out += outStride_, in += inStride_) std::memcpy(out, in, rowBytes);
    }

    QImage& dest_;
    const QImage& tiles_;
    bool direct_ = false;
    uchar* out_ = nullptr;
    qsizetype outStride_ = 0;
    qsizetype inStride_ = 0;
    int wholeTiles_ = 0;
};

}  // namespace

void DrawGrid(const GameState& state, QPainter& painter)
{
    if (state.gridHidden > 0) return;
    QImage* image = DirectImage(painter);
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
        if (IsHorizontalGridRow(y)) {
            std::fill(row, row + kBoardWidth, word);
        } else {
            for (int x = kCellSize; x < kBoardWidth; x += kCellSize) row[x] = word;
        }
    }
}

namespace {

// Keeps the background with the grid over it as one picture; false when the background is missing
// or unfit, and the board is then composed over whatever the off-screen image held.
bool KeepBackdrop(const GameState& state, OffscreenBuffer& offscreen, const QImage* background)
{
    const QRect boardRect(0, 0, kBoardWidth, kBoardHeight);
    const bool grid = state.gridHidden <= 0;
    if (background == nullptr || !background->rect().contains(boardRect) || background->format() != QImage::Format_RGB32)
        return false;
    if (offscreen.backdrop.isNull() || offscreen.backdropSource != background->cacheKey() || offscreen.backdropGrid != grid) {
        offscreen.backdrop = background->copy(boardRect);
        QPainter painter(&offscreen.backdrop);
        DrawGrid(state, painter);
        offscreen.backdropSource = background->cacheKey();
        offscreen.backdropGrid = grid;
    }
    return true;
}

// The designed order (background and grid, settled cells, the piece, the pause picture), composed
// only inside clip, straight into dest: the rest of dest already shows the board.
void ComposeBoardPart(const GameState& state, const QImage& backdrop, const QImage* tiles, QImage& dest, ArtCache& art,
                      const QRect& clip)
{
    CopyImageRect(dest, clip.topLeft(), backdrop, clip);
    if (tiles != nullptr) {
        TileCopier copier(dest, *tiles);
        for (int c = clip.left() / kCellSize; c <= clip.right() / kCellSize && c < kColumns; ++c) {
            for (int r = clip.top() / kCellSize; r <= clip.bottom() / kCellSize && r < kRows; ++r) {
                const CellCode v = state.board[PlayfieldIndex(c, r)];
                if (v >= 0) copier.Copy(v, QPoint(c * kCellSize, r * kCellSize), clip);
            }
        }
        for (int i = 0; i < kMatrixSize; ++i) {
            for (int j = 0; j < kMatrixSize; ++j) {
                const CellCode v = state.current[MatrixIndex(i, j)];
                if (v >= 0) copier.Copy(v, QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize), clip);
            }
        }
    }
    if (state.paused == 1) {
        const QRect covered = QRect(0, kPauseOverlayY, kBoardWidth, kBoardWidth) & clip;
        const QImage* overlay = art.Picture(ThemeArt(state.fontColor, ArtRole::PauseOverlay));
        if (overlay != nullptr && !covered.isEmpty())
            CopyImageRect(dest, covered.topLeft(), *overlay, covered.translated(0, -kPauseOverlayY));
    }
}

bool SamePiece(const BoardShown& shown, const GameState& state)
{
    return shown.pieceX == state.pieceX && shown.pieceY == state.pieceY && shown.current == state.current;
}

}  // namespace

QRect DrawBoard(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    QImage& a = offscreen.image;
    const QRect boardRect(0, 0, kBoardWidth, kBoardHeight);
    const bool grid = state.gridHidden <= 0;
    const QImage* background = art.Picture(state.backgroundId);
    const QImage* tiles = art.Picture(state.tilesetId);
    const bool backdropKept = KeepBackdrop(state, offscreen, background);
    const qint64 tilesKey = tiles != nullptr ? tiles->cacheKey() : 0;
    BoardShown& shown = offscreen.shown;

    // Only the falling piece moved: what changed on the board is where it was and where it is.
    // Anything else (a settled cell, a choice, the pause) composes the whole board.
    if (backdropKept && shown.valid && window.format() == a.format() && shown.board == state.board &&
        shown.paused == state.paused && shown.fontColor == state.fontColor && shown.grid == grid &&
        shown.backdropKey == offscreen.backdropSource && shown.tilesKey == tilesKey) {
        if (SamePiece(shown, state)) return {};
        const QRect changed = (PieceCellsRect(shown.current, shown.pieceX, shown.pieceY) |
                               PieceCellsRect(state.current, state.pieceX, state.pieceY)) &
                              boardRect;
        if (!changed.isEmpty()) ComposeBoardPart(state, offscreen.backdrop, tiles, window, art, changed);
        shown.current = state.current;
        shown.pieceX = state.pieceX;
        shown.pieceY = state.pieceY;
        return changed;
    }

    if (backdropKept) {
        CopyImageRect(a, QPoint(0, 0), offscreen.backdrop, boardRect);
    } else {
        // A missing or short picture leaves what was there; the grid goes over it all the same.
        if (background != nullptr) CopyImageRect(a, QPoint(0, 0), *background, boardRect);
        if (grid) {
            QPainter painter(&a);
            DrawGrid(state, painter);
        }
    }

    if (tiles != nullptr) {
        TileCopier copier(a, *tiles);
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                const CellCode v = state.board[PlayfieldIndex(c, r)];
                if (v >= 0) copier.Copy(v, QPoint(c * kCellSize, r * kCellSize));
            }
        }
        for (int i = 0; i < kMatrixSize; ++i) {
            for (int j = 0; j < kMatrixSize; ++j) {
                const CellCode v = state.current[MatrixIndex(i, j)];
                if (v >= 0) copier.Copy(v, QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize));
            }
        }
    }

    if (state.paused == 1) {
        if (const QImage* overlay = art.Picture(ThemeArt(state.fontColor, ArtRole::PauseOverlay)))
            CopyImageRect(a, QPoint(0, kPauseOverlayY), *overlay, QRect(0, 0, kBoardWidth, kBoardWidth));
    }

    // What the off-screen image held before decides the picture when the background is missing,
    // so only a board composed over the backdrop can later be composed again in parts.
    shown = BoardShown{backdropKept, state.board, state.current, state.pieceX, state.pieceY, state.paused,
                       state.fontColor, grid, offscreen.backdropSource, tilesKey};
    return CopyChangedRows(window, a, boardRect);
}
