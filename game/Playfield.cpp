/*
 * Builds the walled well and tests the falling piece against it. Both tests divide the piece's
 * position by kCellSize to get board cells and ask isObstacle about each block: rests looks one
 * row down to decide a landing, collides at the rows covered now, which is how a turn gets undone.
 */
#include "game/Playfield.h"

namespace klotzfall::game {

void resetPlayfield(GameState& state)
{
    state.board.fill(kEmptyCell);
    for (int row = 0; row < kRows; ++row) {
        state.board[playfieldIndex(kLeftWallColumn, row)] = kWallCell;
        state.board[playfieldIndex(kRightWallColumn, row)] = kWallCell;
    }
    for (int column = 0; column < kColumns; ++column) state.board[playfieldIndex(column, kFloorRow)] = kWallCell;
}

void clearCurrentPiece(GameState& state) { state.current.fill(kEmptyCell); }

bool isObstacle(const Playfield& board, int column, int row)
{
    // The bounds come first, so the board is never indexed outside its cells.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return true;
    return board[playfieldIndex(column, row)] >= 0;
}

bool rests(const GameState& state)
{
    const int c0 = state.pieceX / kCellSize;
    // Every pieceY from 0 to kCellSize - 1 gives row 1, so a piece partly into a row already rests
    // on what lies below that row.
    const int rowBelow = (state.pieceY + kCellSize) / kCellSize;
    for (int j = 0; j < kMatrixSize; ++j)
        for (int k = 0; k < kMatrixSize; ++k)
            if (state.current[matrixIndex(j, k)] >= 0 && isObstacle(state.board, c0 + j, rowBelow + k)) return true;
    return false;
}

bool collides(const GameState& state)
{
    const int c0 = state.pieceX / kCellSize;
    const int r = state.pieceY / kCellSize;
    // Above 0, the piece straddles two rows and each block must be clear in both.
    const int d = state.pieceY - kCellSize * r;
    for (int j = 0; j < kMatrixSize; ++j) {
        for (int k = 0; k < kMatrixSize; ++k) {
            if (state.current[matrixIndex(j, k)] < 0) continue;
            if (isObstacle(state.board, c0 + j, r + k)) return true;
            if (d > 0 && isObstacle(state.board, c0 + j, r + k + 1)) return true;
        }
    }
    return false;
}

}  // namespace klotzfall::game
