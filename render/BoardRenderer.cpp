#include "render/BoardRenderer.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>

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

void DrawGrid(const GameState& state, QPainter& painter)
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

QRect DrawBoard(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    QImage& a = offscreen.image;
    const QRect boardRect(0, 0, kBoardWidth, kBoardHeight);
    // Deliberate: see docs/architecture.md, "Quirks".
    const bool grid = state.gridHidden <= 0;
    const QImage* background = art.picture(state.backgroundId);
    if (background != nullptr && background->rect().contains(boardRect) && background->format() == QImage::Format_RGB32) {
        if (offscreen.backdrop.isNull() || offscreen.backdropSource != background->cacheKey() ||
            offscreen.backdropGrid != grid) {
            offscreen.backdrop = background->copy(boardRect);
            QPainter painter(&offscreen.backdrop);
            DrawGrid(state, painter);
            offscreen.backdropSource = background->cacheKey();
            offscreen.backdropGrid = grid;
        }
        copyImageRect(a, QPoint(0, 0), offscreen.backdrop, boardRect);
    } else {
        // A missing or short picture leaves what was there; the grid goes over it all the same.
        if (background != nullptr) copyImageRect(a, QPoint(0, 0), *background, boardRect);
        if (grid) {
            QPainter painter(&a);
            DrawGrid(state, painter);
        }
    }

    if (const QImage* tiles = art.picture(state.tilesetId)) {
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

    if (state.paused == 1) {
        if (const QImage* overlay = art.picture(ThemeArt(state.fontColor, ArtRole::PauseOverlay)))
            copyImageRect(a, QPoint(0, kPauseOverlayY), *overlay, QRect(0, 0, kBoardWidth, kBoardWidth));
    }

    return copyChangedRows(window, a, QRect(0, 0, kBoardWidth, kBoardHeight));
}

}  // namespace klotzfall::render
