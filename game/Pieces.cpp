/*
 * Supplies the falling piece: each spawn moves the preview into play and draws a new preview from
 * the seed. On a fresh GameState the preview is empty, so it takes two spawns before a piece with
 * blocks falls.
 */
#include "game/Pieces.h"

#include "game/Playfield.h"

namespace klotzfall::game {

const std::array<PieceCells, kPieceKinds> kSpawnOrientations = {{
    {{0, 5, 10, 15, -1}},
    {{0, 1, 5, 6, -1}},
    {{1, 5, 6, 11, -1}},
    {{0, 5, 6, 11, -1}},
    {{1, 5, 6, 10, -1}},
    {{1, 5, 6, 7, 11}},
    {{0, 1, 2, 5, -1}},
    {{0, 5, 6, 7, -1}},
}};

// Only the listed cells are written, so old blocks would stay in a matrix not emptied first.
void writeOrientation(PieceMatrix& matrix, const PieceCells& cells, PieceKind kind)
{
    for (const int cell : cells.cells)
        if (cell >= 0) matrix[cell] = kind + 1;
}

PieceKind drawPieceKind(std::uint32_t seed)
{
    // Unsigned arithmetic wraps at 2^32. Seed 0 gives 2531011, whose upper half is 38, and 38 % 8
    // is kind 6.
    const std::uint32_t state = seed * 214013u + 2531011u;
    const std::uint32_t v = (state >> 16) & 32767u;
    return static_cast<PieceKind>(v % kPieceKinds);
}

SpawnOutcome spawnPiece(GameState& state, std::uint32_t seed)
{
    for (int i = 0; i < kMatrixCells; ++i) {
        state.current[i] = state.next[i];
        state.next[i] = kEmptyCell;
    }
    state.currentKind = state.nextKind;

    const PieceKind kind = drawPieceKind(seed);
    writeOrientation(state.next, kSpawnOrientations[kind], kind);
    state.nextKind = kind;

    state.pieceY = kSpawnY;
    state.pieceX = kSpawnX;

    // Tested last, since rests reads the new cells and position.
    return {kind, rests(state)};
}

}  // namespace klotzfall::game
