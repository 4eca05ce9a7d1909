// The grid types of the rules: cell codes, the 15 x 25 playfield and the 5 x 5 piece matrix,
// both stored column by column, and the geometry constants every layer shares.
#pragma once

#include <array>
#include <cstdint>

namespace klotzfall::game {

using CellCode = std::int32_t;
using PieceKind = int;

constexpr CellCode kEmptyCell = -1;
constexpr CellCode kWallCell = 0;

// The width of a cell in the units the piece's position and its fall steps count in.
constexpr int kCellSize = 20;
constexpr int kColumns = 15;
constexpr int kRows = 25;
constexpr int kPlayfieldCells = kColumns * kRows;
constexpr int kFloorRow = kRows - 1;
constexpr int kLeftWallColumn = 0;
constexpr int kRightWallColumn = kColumns - 1;

constexpr int kMatrixSize = 5;
constexpr int kMatrixCells = kMatrixSize * kMatrixSize;

constexpr int kPieceKinds = 8;
constexpr PieceKind kNoPiece = -1;

using Playfield = std::array<CellCode, kPlayfieldCells>;
using PieceMatrix = std::array<CellCode, kMatrixCells>;

// Element index of playfield cell (column, row).
constexpr int playfieldIndex(int column, int row) { return column * kRows + row; }

// Element index of matrix cell (column j, row k).
constexpr int matrixIndex(int j, int k) { return j * kMatrixSize + k; }

}  // namespace klotzfall::game
