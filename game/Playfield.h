// The playfield layout and the two collision tests every move, fall and turn decides through.
#pragma once

#include "game/GameState.h"

namespace klotzfall::game {

// Walls in columns 0 and 14, floor in row 24, everything else empty.
void resetPlayfield(GameState& state);

// Empties all 25 cells of the falling piece; kinds and position stay.
void clearCurrentPiece(GameState& state);

// A wall, the floor, a settled block, or any position outside the 15 x 25 playfield.
bool isObstacle(const Playfield& board, int column, int row);

// True when a block of the falling piece rests on an obstacle in the row below its top edge's row.
bool rests(const GameState& state);

// True when a block of the falling piece overlaps an obstacle on any row it covers.
bool collides(const GameState& state);

}  // namespace klotzfall::game
