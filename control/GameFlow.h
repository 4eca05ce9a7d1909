// The game as the player lives it: new game, the tick, pause, game over, the first paint, the keys,
// the mouse and the Options commands, acting on the view's GameState through the platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/Layout.h"
#include "control/GamePlatform.h"
#include "game/GameState.h"

namespace klotzfall::game {
struct LandingOutcome;
}

namespace klotzfall::control {

constexpr int kTickMs = 50;
static_assert(std::int64_t{game::kMaxPlayTicks} * kTickMs <= 2'147'483'647,
              "the longest time of play in milliseconds must fit an int");
constexpr int kStartGameSleepMs = 100;
// Where the flow redraws the next-piece preview: the panel's preview, in window pixels.
constexpr int kPreviewX = game::kPanelX + game::kPanelNextPreviewX;
constexpr int kPreviewY = game::kPanelNextPreviewY;
// Where the flow redraws the score after a landing: the panel's score field, in window pixels.
constexpr int kScoreX = game::kPanelX + game::kPanelScoreX;
constexpr int kScoreY = game::kPanelScoreY;
constexpr int kFastFallStep = 10;
inline constexpr std::string_view kWindowTitle = "Klotzfall";

// The actions on the piece the view handles itself, named for what they do: the shell maps the
// keys and buttons bound to them (control/Bindings.h) onto these.
enum class GameKey { MoveLeft, MoveRight, Turn, TurnBack, FallFaster, Drop, Other };

class GameFlow final {
public:
    GameFlow(game::GameState& state, GamePlatform& platform);

    // The player's New Game: the menu, its key or the button.
    void newGame();
    void startGame();
    void tick();
    void togglePause();
    void pauseForDeactivation();
    // Stops the game, stores its best and, for a game that scored, its table entry, shows the box
    // (and the table after it for a game that entered) and starts the next game before returning.
    void gameOver();
    // A paint request from the system: starts the first game, then draws board and panel.
    void onPaintRequest();
    // The state holds a kept game: the first draw shows it paused instead of starting a new one.
    void resumeAtFirstDraw() { resumePending_ = true; }
    // The state holds a kept game taken while a new game ran that the player has not touched: the
    // kept one takes its place at once, paused, its timer stopped until the player resumes.
    void resumeNow();
    // Whether the player has begun to play since the start: a key of the game pressed, the pause
    // or New Game chosen, or a game ended. A game that only fell by itself is not played yet.
    bool playerHasPlayed() const { return playerHasPlayed_; }
    // A game is on the board and not over (nor its game-over box open): one Keep Game keeps at exit.
    bool gameInProgress() const;
    void hardDrop();

    // Each call is one key-down or key-up message; repeats act once per message.
    void onKeyDown(GameKey key);
    void onKeyUp(GameKey key);
    // A press of the left button at window (x, y).
    void onLeftPress(int x, int y);

    // The Options menu: runs command id; answers whether its item shows a check mark.
    void onOptionCommand(int commandId);
    bool isOptionChecked(int commandId) const;

    // Board drawing for every caller: starts a game first when none exists.
    void drawBoard();
    void drawSidePanel();

    const game::GameState& state() const { return state_; }

private:
    // Lands the resting piece, shows and sounds what the landing did, then brings the next piece
    // in; a spawn that ends the game ends it here, so the state is the next game's on return.
    void settlePiece();
    void showLanding(const game::LandingOutcome& landing);
    void moveSideways(int dx);
    // A new game, the player's or the one that follows a game over or starts the first paint.
    void beginNewGame();
    // The first game: the kept one when there is one, else a new one's start.
    void startFirstGame();
    // With the status bar shown, hands its facts to the shell when one of them has changed since
    // the last report, so that a tick that changes none of them draws nothing there.
    void reportStatus();

    bool resumePending_ = false;
    bool gameOverShowing_ = false;
    bool playerHasPlayed_ = false;
    // What the status bar shows; none while it is hidden.
    std::optional<StatusFacts> shownStatus_;

    game::GameState& state_;
    GamePlatform& platform_;
};

}  // namespace klotzfall::control
