// Arbitrary bytes as the kept game's file, then what the game does with them: a text the reader
// takes must be a game that can be played on, must be written back to the same game, and must
// play on under the rules (the falling piece landing, rows going, the next piece spawning)
// without reaching outside the playfield or over its walls.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"
#include "settings/KeptGame.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const KeptGameRead read = parseKeptGame(bytes);
    check(read.game.has_value() != !read.problem.empty());
    if (!read.game) return 0;
    check(keptGameProblem(*read.game).empty());
    const KeptGameRead again = parseKeptGame(formatKeptGame(*read.game));
    check(again.game == read.game);

    GameState state;
    restoreKeptGame(state, *read.game);
    check(state.paused);
    std::uint32_t clock = 1;
    bool over = false;
    for (int tick = 0; tick < 2000 && !over; ++tick) {
        if (tick % 7 == 0) rotatePiece(state);
        if (advancePiece(state)) {
            static_cast<void>(landPiece(state));
            over = spawnPiece(state, clock += 977).gameOver;
        }
    }
    // Landings fill the open well only: the walls and the floor stay.
    GameState reset;
    resetPlayfield(reset);
    for (int i = 0; i < kPlayfieldCells; ++i) check((reset.board[i] == kWallCell) == (state.board[i] == kWallCell));
    return 0;
}
