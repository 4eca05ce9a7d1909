/*
 * Bounds the filled cells of a falling piece in logical pixels, so that drawBoard can unite its
 * old and new places.
 */
#include "render/BoardShown.h"

namespace klotzfall::render {

using namespace game;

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
