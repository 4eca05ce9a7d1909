/*
 * Compares the inputs of the last composed board with the present ones to tell whether redrawing
 * the falling piece is enough, and finds the pixel bounds of that piece and its landing shadow.
 */
#include "render/BoardShown.h"

#include <algorithm>

#include "game/Landing.h"

namespace klotzfall::render {

using namespace game;

bool onlyPieceMayDiffer(const BoardShown& shown, const GameState& state, bool grid, qint64 backdropKey, qint64 tilesKey)
{
    // The piece's cells and position are not compared, so they may differ even when this answers
    // true.
    return shown.valid && shown.board == state.board && shown.paused == state.paused &&
           shown.themeId == state.themeId && shown.grid == grid && shown.backdropKey == backdropKey &&
           shown.tilesKey == tilesKey && shown.shadow == (state.shadowShown != 0);
}

QRect shadowCellsRect(const GameState& state)
{
    if (state.shadowShown == 0) return {};
    const int row = landingRow(state);
    if (row < 0) return {};
    // pieceX is already in pixels; only the landing row needs scaling.
    return pieceCellsRect(state.current, state.pieceX, row * kCellSize);
}

QRect pieceCellsRect(const PieceMatrix& piece, int x, int y)
{
    // Plain bounds of the filled cells: a QRect union per cell costs more than the rest of a
    // tick's drawing between landings.
    int left = kMatrixSize;
    int right = -1;
    int top = kMatrixSize;
    int bottom = -1;
    for (int i = 0; i < kMatrixSize; ++i) {
        for (int j = 0; j < kMatrixSize; ++j) {
            if (piece[matrixIndex(i, j)] < 0) continue;
            left = std::min(left, i);
            right = std::max(right, i);
            top = std::min(top, j);
            bottom = std::max(bottom, j);
        }
    }
    // Any filled cell raises right to at least 0, so -1 means none was found.
    if (right < 0) return {};
    // Both bounds are inclusive, hence the + 1: filled columns 1 to 2 start one cell right of x
    // and span two cells.
    return QRect(x + left * kCellSize, y + top * kCellSize, (right - left + 1) * kCellSize,
                 (bottom - top + 1) * kCellSize);
}

}  // namespace klotzfall::render
