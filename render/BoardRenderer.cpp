#include "render/BoardRenderer.h"

#include <QColor>
#include <QLine>
#include <QPen>

#include <array>

namespace {

constexpr QColor kGridColor(164, 97, 43);
constexpr int kVerticalGridLines = kColumns - 1;
constexpr int kHorizontalGridLines = kRows - 1;

// A flat-capped line covers its length and no more, so a line to the board's edge ends on its last pixel.
constexpr std::array<QLine, kVerticalGridLines + kHorizontalGridLines> MakeGridLines()
{
    std::array<QLine, kVerticalGridLines + kHorizontalGridLines> lines{};
    int n = 0;
    for (int c = 1; c <= kVerticalGridLines; ++c)
        lines[n++] = QLine(c * kCellSize, 0, c * kCellSize, kBoardHeight);
    for (int r = 1; r <= kHorizontalGridLines; ++r)
        lines[n++] = QLine(0, r * kCellSize, kBoardWidth, r * kCellSize);
    return lines;
}

constexpr auto kGridLines = MakeGridLines();

}  // namespace

void DrawGrid(const GameState& state, QPainter& painter)
{
    if (state.gridHidden > 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(kGridColor, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(kGridLines.data(), static_cast<int>(kGridLines.size()));
    painter.restore();
}

void DrawBoard(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    {
        QPainter a(&offscreen.image);
        a.setCompositionMode(QPainter::CompositionMode_Source);
        CopyPictureRect(a, art.Picture(state.backgroundId), QRect(0, 0, kBoardWidth, kBoardHeight), QPoint(0, 0));

        DrawGrid(state, a);

        if (const QImage* tiles = art.Picture(state.tilesetId)) {
            for (int c = 0; c < kColumns; ++c) {
                for (int r = 0; r < kRows; ++r) {
                    const CellCode v = state.board[PlayfieldIndex(c, r)];
                    if (v >= 0) CopyPictureRect(a, tiles, TileRect(v), QPoint(c * kCellSize, r * kCellSize));
                }
            }
            for (int i = 0; i < kMatrixSize; ++i) {
                for (int j = 0; j < kMatrixSize; ++j) {
                    const CellCode v = state.current[MatrixIndex(i, j)];
                    if (v >= 0)
                        CopyPictureRect(a, tiles, TileRect(v),
                                        QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize));
                }
            }
        }

        if (state.paused == 1)
            BlitResourceBitmap(a, art, ThemeArt(state.fontColor, ArtRole::PauseOverlay), 0, kPauseOverlayY,
                               kBoardWidth, kBoardWidth);
    }

    QPainter w(&window);
    w.setCompositionMode(QPainter::CompositionMode_Source);
    CopyPictureRect(w, &offscreen.image, QRect(0, 0, kBoardWidth, kBoardHeight), QPoint(0, 0));
}
