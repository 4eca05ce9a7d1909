// Games played with the rules themselves from a seed, for the tests of the kept game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "control/GameFlow.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"
#include "tests/support/GameStatePrint.h"

namespace seeded {

using namespace klotzfall::game;

// The spawns' seeds: a clock that moves on at every read.
class SeededClock {
public:
    std::uint32_t read() { return clock_ += 7919; }

private:
    std::uint32_t clock_ = 12345;
};

// Plays a seeded game with the rules themselves, the player moving, turning and holding Down now
// and then, and hands every state between two ticks to seen until the game is over. The well
// starts with six rows filled but for a gap that a turned line at the spawn column drops into,
// so that rows go now and then.
inline void playSeededGame(unsigned seed, const std::function<void(const GameState&)>& seen)
{
    std::mt19937 random(seed);
    GameState state;
    SeededClock clock;
    bool over = false;
    resetPlayfield(state);
    for (int row = kFloorRow - 6; row < kFloorRow; ++row)
        for (int column = 1; column < kRightWallColumn; ++column)
            if (column != 4) state.board[playfieldIndex(column, row)] = 1 + (column + row) % kPieceKinds;
    static_cast<void>(spawnPiece(state, clock.read()));
    static_cast<void>(spawnPiece(state, clock.read()));
    for (int tick = 0; tick < 200000 && !over; ++tick) {
        switch (random() % 12) {
        case 0:
        case 1: {
            const int oldX = state.pieceX;
            state.pieceX += random() % 2 == 0 ? -kCellSize : kCellSize;
            if (collides(state)) state.pieceX = oldX;
            break;
        }
        case 2: rotatePiece(state); break;
        case 3: state.fallStep = klotzfall::control::kFastFallStep; break;
        case 4: state.fallStep = kNormalFallStep; break;
        default: break;
        }
        ++state.playTicks;
        if (advancePiece(state)) {
            static_cast<void>(landPiece(state));
            over = spawnPiece(state, clock.read()).gameOver;
        }
        if (!over) seen(state);
    }
}

// A game some way in: rows removed, so a score, and the piece in the air.
inline GameState gameUnderWay()
{
    for (unsigned seed = 1; seed < 100; ++seed) {
        std::optional<GameState> under;
        playSeededGame(seed, [&](const GameState& state) {
            if (!under && state.lines > 0 && state.pieceY > 2 * kCellSize) under = state;
        });
        if (under) return *under;
    }
    ADD_FAILURE() << "no seeded game removed a row";
    return {};
}

}  // namespace seeded
