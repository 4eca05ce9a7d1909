#include "render/BoardShown.h"

namespace klotzfall::render {

using namespace game;

bool onlyPieceMayDiffer(const BoardShown& shown, const GameState& state, bool grid, qint64 backdropKey, qint64 tilesKey)
{
    return shown.valid && shown.board == state.board && shown.paused == state.paused &&
           shown.fontColor == state.fontColor && shown.grid == grid && shown.backdropKey == backdropKey &&
           shown.tilesKey == tilesKey;
}

bool samePiece(const BoardShown& shown, const GameState& state)
{
    return shown.pieceX == state.pieceX && shown.pieceY == state.pieceY && shown.current == state.current;
}

QRect pieceCellsRect(const PieceMatrix& piece, int x, int y)
{
    QRect cells;
    for (int i = 0; i < kMatrixSize; ++i)
        for (int j = 0; j < kMatrixSize; ++j)
            if (piece[matrixIndex(i, j)] >= 0)
                cells |= QRect(x + i * kCellSize, y + j * kCellSize, kCellSize, kCellSize);
    return cells;
}

}  // namespace klotzfall::render
