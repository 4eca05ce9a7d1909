// The eight piece kinds in spawn orientation, the seeded kind generator and spawnPiece.
#pragma once

#include <array>
#include <cstdint>

#include "game/GameState.h"

namespace klotzfall::game {

constexpr int kSpawnX = 60;
constexpr int kSpawnY = 0;

// Matrix elements holding a block, for one orientation of one kind; unused slots are -1.
struct PieceCells {
    std::array<int, 5> cells;
};

// Spawn orientation of each kind (kinds 0 to 7).
extern const std::array<PieceCells, kPieceKinds> kSpawnOrientations;

// Writes orientation cells with code kind + 1 into an all-empty matrix.
void writeOrientation(PieceMatrix& matrix, const PieceCells& cells, PieceKind kind);

// The kind drawn from a fresh seed: bits 16 to 18 of (seed * 214013 + 2531011) mod 2^32.
PieceKind drawPieceKind(std::uint32_t seed);

// What a spawn did: the kind it drew for the preview, and whether the new piece ends the game.
struct SpawnOutcome {
    PieceKind nextKind = kNoPiece;
    // The new piece rests where it appears and cannot fall. The state is left as the spawn made
    // it; ending the game is the flow's.
    bool gameOver = false;
};

// Promotes the next piece to the falling one, draws a new next piece from seed (the clock's
// milliseconds) and places the falling piece at the spawn position.
[[nodiscard]] SpawnOutcome spawnPiece(GameState& state, std::uint32_t seed);

}  // namespace klotzfall::game
