// Falling, landing, row removal, scoring and the fall speed.
#pragma once

#include "game/GameState.h"
#include "game/RulesHost.h"

constexpr int kScoreX = 312;
constexpr int kScoreY = 115;
constexpr int kRowsPerLevel = 100;

// Advances the falling piece by fallStep and answers 1 when it now rests. A step of a whole row or
// more is taken in parts shorter than a row, each followed by the landing test, stopping at the
// first contact, so no row is passed unseen and no block is carried into an obstacle.
int AdvancePiece(GameState& state);

// Stamps the piece into the row that holds its top edge, removes every full row, scores, redraws
// the score and sets the fall step from the rows removed in this game.
void LandPiece(GameState& state, RulesHost& host);

// The topmost row 0..23 whose 13 open cells all hold a block, or -1.
int FindFullRow(const GameState& state);

// Moves every row above `row` down by one, carrying `row`'s content up to row 0.
void RemoveRow(GameState& state, RulesHost& host, int row);

// Adds the points of n rows removed by one landing: 0, 10, 30, 50, 70 for n = 0..4.
void AddRowScore(GameState& state, int n);

// The fall step of a level: 2, plus 2 for every full hundred rows removed.
int LevelFallStep(int lines);
