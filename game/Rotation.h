// Turning the falling piece to its next orientation in place; a turn that collides is undone.
#pragma once

#include "game/GameState.h"

namespace klotzfall::game {

void rotatePiece(GameState& state);

}  // namespace klotzfall::game
