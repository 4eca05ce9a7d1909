/*
 * Turns removed rows into points and fall steps.
 */
#include "game/Scoring.h"

namespace klotzfall::game {

void addRowScore(GameState& state, int n)
{
    const int points = 10 * n + (n >= 2 ? 10 * n - 10 : 0);
    // Compared before adding, so the sum never exceeds kMaxScore.
    state.score = state.score >= kMaxScore - points ? kMaxScore : state.score + points;
}

int levelFallStep(int lines) { return 2 + 2 * (levelOf(lines) - 1); }

}  // namespace klotzfall::game
