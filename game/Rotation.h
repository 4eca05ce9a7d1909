// Turning the falling piece to its next orientation in place, or back to the one before; a turn
// that collides is undone.
#pragma once

#include "game/GameState.h"

namespace klotzfall::game {

void rotatePiece(GameState& state);

// Turning the other way: the piece takes the orientation that rotatePiece would turn into the one
// it has, by the same table, and the same placement test undoes a turn that collides. A piece
// whose cells are no orientation of its kind's table stays as it is.
void rotatePieceBack(GameState& state);

}  // namespace klotzfall::game
