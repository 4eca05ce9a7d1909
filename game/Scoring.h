// The points a landing earns and the fall speed of each level.
#pragma once

#include "game/GameState.h"

namespace klotzfall::game {

constexpr int kRowsPerLevel = 100;
// Where the counts stop rather than overflow: far beyond what anyone plays. The score stops at
// 17.5 points a row of the most rows, the most four rows at once give, so that every score and row
// count a game holds stays one that its landings can give.
constexpr int kMaxLines = 10'000'000;
constexpr int kMaxScore = kMaxLines / 2 * 35;

// Adds the points of n rows removed by one landing: 0, 10, 30, 50, 70 for n = 0..4.
void addRowScore(GameState& state, int n);

// The fall step of a level: 2, plus 2 for every full hundred rows removed.
int levelFallStep(int lines);

// The level of a game that removed lines rows: 1, and one more for every full hundred.
constexpr int levelOf(int lines) { return 1 + lines / kRowsPerLevel; }

}  // namespace klotzfall::game
