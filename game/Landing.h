// Falling, landing and row removal; a landing scores and sets the fall speed (game/Scoring.h).
#pragma once

#include "game/GameState.h"
#include "game/Layout.h"
#include "game/RulesHost.h"

namespace klotzfall::game {

// Where a landing redraws the score: the panel's score field, in window pixels.
constexpr int kScoreX = kPanelX + kPanelScoreX;
constexpr int kScoreY = kPanelScoreY;

// Advances the falling piece by fallStep and answers true when it now rests. A step of a whole row or
// more is taken in parts shorter than a row, each followed by the landing test, stopping at the
// first contact, so no row is passed unseen and no block is carried into an obstacle.
bool advancePiece(GameState& state);

// Stamps the piece into the row that holds its top edge, removes every full row, scores, redraws
// the score and sets the fall step from the rows removed in this game.
void landPiece(GameState& state, RulesHost& host);

// The topmost row 0..23 whose 13 open cells all hold a block, or -1.
int findFullRow(const GameState& state);

// Moves every row above `row` down by one, carrying `row`'s content up to row 0.
void removeRow(GameState& state, RulesHost& host, int row);

}  // namespace klotzfall::game
