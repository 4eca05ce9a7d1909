// The game in progress as Keep Game keeps it between runs: the fields of GameState that make a
// game, a small versioned text of our own to hold them, and the check every kept game passes
// before it is played again. No Qt: the bytes come from and go to the store (KeptGameStore.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameState.h"

namespace klotzfall::settings {

struct KeptGame {
    game::Playfield board = game::GameState::filledPlayfield(game::kEmptyCell);
    game::PieceMatrix current = game::GameState::filledMatrix(game::kEmptyCell);
    game::PieceMatrix next = game::GameState::filledMatrix(game::kEmptyCell);
    int currentKind = game::kNoPiece;
    int nextKind = game::kNoPiece;
    int pieceX = 0;
    int pieceY = 0;
    int fallStep = game::kNormalFallStep;
    int lines = 0;
    int score = 0;
    int playTicks = 0;

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The first line of the text: the format's name, a blank and its version.
inline constexpr std::string_view kKeptGameFormat = "Klotzfall game";
constexpr int kKeptGameVersion = 1;
// A kept game takes under a kilobyte; anything much larger is no kept game.
constexpr std::size_t kMaxKeptGameBytes = 4096;

KeptGame keptGameOf(const game::GameState& state);
// Puts the kept game into state, paused; the looks and switches stay as they are. A fast fall
// held at exit is over: the key was let go with the window.
void restoreKeptGame(game::GameState& state, const KeptGame& kept);

// The text: the header line, then key=value lines; the board, the falling piece and the preview
// as rows of cell codes, top row first ('.' empty, '#' wall, '1' to '8' a block of a kind).
std::string formatKeptGame(const KeptGame& kept);

// What the text holds, or why it holds no game that can be played on: a text of a newer version,
// of another format, cut short, with a wrong size, a cell code out of range, a piece outside the
// well or over a block, rows or a score that no game reaches.
struct KeptGameRead {
    std::optional<KeptGame> game;
    std::string problem;  // when there is no game: why, for the warning
};
KeptGameRead parseKeptGame(std::string_view bytes);

// Empty when the game can be played on as it is; else why not.
std::string keptGameProblem(const KeptGame& kept);

}  // namespace klotzfall::settings
