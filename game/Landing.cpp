#include "game/Landing.h"

#include <algorithm>

#include "game/Playfield.h"
#include "game/Scoring.h"

namespace klotzfall::game {

namespace {

constexpr int kFirstOpenColumn = 1;
constexpr int kLastOpenColumn = kColumns - 2;
constexpr int kLastOpenRow = kFloorRow - 1;

// landPiece asks this before it indexes the board, so a cell outside the well is dropped without a
// lookup.
bool inOpenWell(int column, int row)
{
    return column >= kFirstOpenColumn && column <= kLastOpenColumn && row >= 0 && row <= kLastOpenRow;
}

}  // namespace

bool advancePiece(GameState& state)
{
    int remaining = state.fallStep;
    if (remaining < kCellSize) {
        state.pieceY += remaining;
        return rests(state);
    }
    while (remaining > 0) {
        // Mended on purpose: see docs/architecture.md, "Mends".
        const int part = std::min(remaining, kCellSize - 1);
        state.pieceY += part;
        remaining -= part;
        if (rests(state)) return true;
    }
    return false;
}

int landingRow(const GameState& state)
{
    if (state.currentKind == kNoPiece) return -1;
    // The drop stops at the first position where rests holds, which reads only the row of the
    // piece's top edge; a row at a time from the piece's own gives that same row.
    GameState probe = state;
    for (int row = state.pieceY / kCellSize; row < kRows; ++row) {
        probe.pieceY = std::max(state.pieceY, row * kCellSize);
        if (rests(probe)) return row;
    }
    return -1;
}

LandingOutcome landPiece(GameState& state)
{
    const int c0 = state.pieceX / kCellSize;
    const int r = state.pieceY / kCellSize;
    for (int j = 0; j < kMatrixSize; ++j) {
        for (int k = 0; k < kMatrixSize; ++k) {
            const CellCode code = state.current[matrixIndex(j, k)];
            if (code < 0) continue;
            const int column = c0 + j;
            const int row = r + k;
            // The collision tests keep pieces inside the open well; this guard keeps a damaged
            // state from ever overwriting a wall or writing outside the playfield.
            // Mended on purpose: see docs/architecture.md, "Mends".
            if (!inOpenWell(column, row) || state.board[playfieldIndex(column, row)] != kEmptyCell) continue;
            state.board[playfieldIndex(column, row)] = code;
        }
    }

    LandingOutcome outcome;
    for (int row = findFullRow(state); row != -1; row = findFullRow(state)) {
        if (state.lines < kMaxLines) ++state.lines;
        for (int column = kFirstOpenColumn; column <= kLastOpenColumn; ++column)
            state.board[playfieldIndex(column, row)] = kEmptyCell;
        removeRow(state, row);
        outcome.removedRows.push_back(row);
    }

    addRowScore(state, static_cast<int>(outcome.removedRows.size()));
    state.fallStep = levelFallStep(state.lines);
    outcome.score = state.score;
    return outcome;
}

int findFullRow(const GameState& state)
{
    for (int row = 0; row <= kLastOpenRow; ++row) {
        int count = 0;
        for (int column = kFirstOpenColumn; column <= kLastOpenColumn; ++column) {
            if (state.board[playfieldIndex(column, row)] < 1) break;
            ++count;
        }
        if (count == kLastOpenColumn - kFirstOpenColumn + 1) return row;
    }
    return -1;
}

void removeRow(GameState& state, int row)
{
    // Mended on purpose: see docs/architecture.md, "Mends".
    if (row <= 0 || row > kLastOpenRow) return;  // the floor row is never moved
    for (int s = row - 1; s >= 0; --s)
        for (int column = kFirstOpenColumn; column <= kLastOpenColumn; ++column)
            std::swap(state.board[playfieldIndex(column, s)], state.board[playfieldIndex(column, s + 1)]);
}

}  // namespace klotzfall::game
