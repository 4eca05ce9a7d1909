// The services the game flow needs from the program around it. The view implements them with Qt;
// tests implement them with a recorder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "control/StatusFacts.h"

namespace klotzfall::control {

// What became of a score at game over, and so what the player is told.
enum class BestScore {
    NotBest,   // it does not beat the stored best
    Stored,    // a new best, on disk now
    Pending,   // a new best; another copy holds the settings file, so it is written when that lets go
    NotSaved,  // a new best that cannot be written (an unwritable or damaged place)
};

// A game that ended, as the table of the best ten keeps it.
struct GameResult {
    int score = 0;
    int rows = 0;
    int level = 1;
    int playSeconds = 0;  // running time, pauses left out
};

// The effects the flow plays, by the names of their sound resources (:/sounds/<name>.wav).
inline constexpr std::string_view kLandingEffect = "DOWN";
inline constexpr std::string_view kRowRemovedEffect = "REMOVE";
inline constexpr std::string_view kNewBestEffect = "BEST";

class GamePlatform {
public:
    virtual ~GamePlatform() = default;

    // Starts the 50 ms tick timer; starting it while it runs restarts its period.
    virtual void startTickTimer() = 0;
    // Stops the tick timer; nothing happens when it is not running.
    virtual void stopTickTimer() = 0;
    // Blocks the thread for ms milliseconds.
    virtual void sleep(int ms) = 0;
    // Milliseconds since the system started, truncated to 32 bits.
    virtual std::uint32_t tickCount() = 0;

    // Sets the main window's title.
    virtual void setTitle(std::string_view title) = 0;

    // Gives the game a black 500 x 500 off-screen image with nothing of it shown yet.
    virtual void createOffscreen() = 0;
    // Whether an off-screen image exists (none until the first game starts).
    virtual bool hasOffscreen() const = 0;
    // Composes the board in the off-screen image and copies it to the window.
    virtual void drawBoard() = 0;
    // Composes the side panel in the off-screen image and copies it to the window.
    virtual void drawSidePanel() = 0;
    // Draws the next-piece caption, frame and piece straight onto the window at (x, y).
    virtual void drawNextPreview(int x, int y) = 0;
    // Draws value as seven digits straight onto the window at (x, y).
    virtual void drawNumber(std::uint32_t value, int x, int y) = 0;
    // Asks for a repaint of the whole view; the system then calls GameFlow::onPaintRequest.
    virtual void repaintView() = 0;
    // Shows or hides the status bar under the view; the view keeps its size, the window follows.
    virtual void setStatusBarShown(bool shown) = 0;
    // Writes facts into the status bar; called only when they differ from the ones it shows.
    virtual void showStatus(const StatusFacts& facts) = 0;

    // Starts the named sound effect in place of any that is playing; silent when muted.
    virtual void playSoundEffect(std::string_view name) = 0;

    // Stores score as the best score when it beats the stored one, at once or as soon as the
    // settings file is free; answers which.
    virtual BestScore storeBestScore(int score) = 0;
    // Writes a setting's text to the settings store; a failed write is absorbed.
    virtual void writeSetting(std::string_view key, std::string_view text) = 0;

    // Enters an ended game in the table of the best ten; answers whether it ranks there.
    virtual bool recordGame(const GameResult& game) = 0;

    // Shows the game-over box modally and returns when the player has closed it; then, with
    // showsScores, the table of the best ten with the ended game highlighted, as one hand-over.
    virtual void showGameOver(int score, BestScore best, bool showsScores) = 0;
    // Hands the maker's web page to the desktop's handler.
    virtual void openMakerPage() = 0;
};

}  // namespace klotzfall::control
