/*
 * Turns removed rows into points and a fall step; 250 rows give level 3 and step 6.
 */
#include "game/Scoring.h"

namespace klotzfall::game {

void addRowScore(GameState& state, int n)
{
    state.score += 10 * n;
    // Without the guard, n = 0 would lose 10 points; n = 3 earns 30 + 20.
    if (n >= 2) state.score += 10 * n - 10;
}

int levelFallStep(int lines) { return 2 + 2 * (levelOf(lines) - 1); }

}  // namespace klotzfall::game
