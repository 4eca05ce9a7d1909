// Turning the falling piece to its next orientation in place; a turn that collides is undone.
#pragma once

#include "game/GameState.h"

void RotatePiece(GameState& state);
