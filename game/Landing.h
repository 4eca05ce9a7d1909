// Falling, landing and row removal; a landing scores and sets the fall speed (game/Scoring.h).
#pragma once

#include <vector>

#include "game/GameState.h"

namespace klotzfall::game {

// What one landing did, for the flow to show and sound after it.
struct LandingOutcome {
    // The full rows removed, in the order they went: each the topmost full row of the well as it
    // stood at its turn, after the rows before it had moved the rest down.
    std::vector<int> removedRows;
    // The score once the landing has added its points.
    int score = 0;
};

// Advances the falling piece by fallStep and answers true when it now rests. A step of a whole row or
// more is taken in parts shorter than a row, each followed by the landing test, stopping at the
// first contact, so no row is passed unseen and no block is carried into an obstacle.
bool advancePiece(GameState& state);

// The row whose top edge the falling piece would rest in, were it dropped now: the first row from
// the one holding its top edge down where the drop's landing test (rests) holds. -1 for no
// piece, or one with no cells, which never lands.
int landingRow(const GameState& state);

// Stamps the piece into the row that holds its top edge, removes every full row, scores and sets
// the fall step from the rows removed in this game. The piece stays in `current` until the spawn.
[[nodiscard]] LandingOutcome landPiece(GameState& state);

// The topmost row 0..23 whose 13 open cells all hold a block, or -1.
int findFullRow(const GameState& state);

// Moves every row above `row` down by one, carrying `row`'s content up to row 0.
void removeRow(GameState& state, int row);

}  // namespace klotzfall::game
