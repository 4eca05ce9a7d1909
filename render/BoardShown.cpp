#include "render/BoardShown.h"

QRect PieceCellsRect(const PieceMatrix& piece, int x, int y)
{
    QRect cells;
    for (int i = 0; i < kMatrixSize; ++i)
        for (int j = 0; j < kMatrixSize; ++j)
            if (piece[MatrixIndex(i, j)] >= 0) cells |= QRect(x + i * kCellSize, y + j * kCellSize, kCellSize, kCellSize);
    return cells;
}
