#include "control/GameFlow.h"

#include <cstddef>
#include <string>

#include "catalogue/MenuCommands.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"
#include "game/Scoring.h"

namespace klotzfall::control {

using namespace game;

namespace {

// Maps any non-zero value to 0, so a flipped field holds exactly 0 or 1, as the stored text needs.
int flipped(int value) { return value == 0 ? 1 : 0; }

int playSecondsOf(const GameState& state) { return static_cast<int>(std::int64_t{state.playTicks} * kTickMs / 1000); }

GameResult gameResult(const GameState& state)
{
    return {state.score, state.lines, levelOf(state.lines), playSecondsOf(state)};
}

}  // namespace

GameFlow::GameFlow(GameState& state, GamePlatform& platform) : state_(state), platform_(platform) {}

void GameFlow::newGame()
{
    playerHasPlayed_ = true;
    beginNewGame();
}

void GameFlow::beginNewGame()
{
    platform_.setTitle(kWindowTitle);
    state_.lines = 0;
    state_.fallStep = kNormalFallStep;
    state_.paused = false;
    state_.score = 0;
    state_.playTicks = 0;
    startGame();
    drawSidePanel();
    reportStatus();
}

void GameFlow::startGame()
{
    platform_.createOffscreen();
    resetPlayfield(state_);
    // An empty well has room for any piece at the spawn position: neither spawn ends the game.
    static_cast<void>(spawnPiece(state_, platform_.tickCount()));
    // Deliberate: see docs/architecture.md, "Quirks".
    platform_.sleep(kStartGameSleepMs);
    static_cast<void>(spawnPiece(state_, platform_.tickCount()));
    platform_.startTickTimer();
}

void GameFlow::tick()
{
    if (state_.playTicks < kMaxPlayTicks) ++state_.playTicks;
    if (advancePiece(state_)) {
        settlePiece();
        platform_.drawNextPreview(kPreviewX, kPreviewY);
    }
    drawBoard();
    reportStatus();
}

void GameFlow::settlePiece()
{
    showLanding(landPiece(state_));
    if (spawnPiece(state_, platform_.tickCount()).gameOver) gameOver();
}

void GameFlow::showLanding(const LandingOutcome& landing)
{
    platform_.playSoundEffect(kLandingEffect);
    // Deliberate: see docs/architecture.md, "Quirks".
    for (std::size_t i = 0; i < landing.removedRows.size(); ++i) {
        onPaintRequest();
        platform_.playSoundEffect(kRowRemovedEffect);
        onPaintRequest();
    }
    platform_.drawNumber(static_cast<std::uint32_t>(landing.score), kScoreX, kScoreY);
}

void GameFlow::togglePause()
{
    // Before the first game there is nothing to pause; pausing then would start a game through
    // the board draw with its timer running under the pause picture.
    if (!platform_.hasOffscreen()) return;
    playerHasPlayed_ = true;
    if (!state_.paused) {
        state_.paused = true;
        platform_.stopTickTimer();
    } else {
        state_.paused = false;
        platform_.startTickTimer();
    }
    drawBoard();
    reportStatus();
}

void GameFlow::pauseForDeactivation()
{
    if (!platform_.hasOffscreen()) return;
    state_.paused = true;
    platform_.stopTickTimer();
    drawBoard();
    reportStatus();
}

void GameFlow::gameOver()
{
    playerHasPlayed_ = true;
    platform_.stopTickTimer();
    const BestScore best = platform_.storeBestScore(state_.score);
    // The fanfare only for a best that is kept: one still waiting for the file may yet lose to
    // another copy's higher one.
    if (best == BestScore::Stored) platform_.playSoundEffect(kNewBestEffect);
    // A game of no points is none of the best ten: it neither enters the table nor opens it. Rows
    // of 0 points a file already holds stay until better games push them out.
    const bool entered = state_.score != 0 && platform_.recordGame(gameResult(state_));
    gameOverShowing_ = true;
    reportStatus();
    platform_.showGameOver(state_.score, best, entered);
    gameOverShowing_ = false;
    beginNewGame();
}

void GameFlow::onPaintRequest()
{
    if (!platform_.hasOffscreen()) {
        if (resumePending_)
            startFirstGame();
        else
            beginNewGame();
    }
    drawBoard();
    drawSidePanel();
    reportStatus();
}

bool GameFlow::gameInProgress() const
{
    return (platform_.hasOffscreen() || resumePending_) && !gameOverShowing_ && state_.currentKind != kNoPiece;
}

void GameFlow::startFirstGame()
{
    if (!resumePending_) {
        startGame();
        return;
    }
    // The kept game goes on where it stopped, paused, its timer stopped until the player resumes.
    resumePending_ = false;
    platform_.setTitle(kWindowTitle);
    platform_.createOffscreen();
    state_.paused = true;
}

void GameFlow::resumeNow()
{
    state_.paused = true;
    platform_.stopTickTimer();
    platform_.repaintView();
    reportStatus();
}

void GameFlow::hardDrop()
{
    if (state_.currentKind == kNoPiece) return;
    if (!rests(state_))
        while (!advancePiece(state_)) {}
    settlePiece();
    // Deliberate: see docs/architecture.md, "Quirks".
    platform_.drawNextPreview(kPreviewX, kPreviewY);
    reportStatus();
}

void GameFlow::onKeyDown(GameKey key)
{
    if (key != GameKey::Other) playerHasPlayed_ = true;
    // A paused game is frozen: nothing acts on the piece until the player resumes. Before the first
    // game there is no piece: the empty one would never land and the drop would never end.
    // Mended on purpose: see docs/architecture.md, "Mends".
    if (state_.paused || !platform_.hasOffscreen()) return;
    switch (key) {
    case GameKey::MoveLeft: moveSideways(-kCellSize); break;
    case GameKey::MoveRight: moveSideways(kCellSize); break;
    case GameKey::Turn: rotatePiece(state_); break;
    case GameKey::TurnBack: rotatePieceBack(state_); break;
    // Deliberate: see docs/architecture.md, "Quirks".
    case GameKey::FallFaster: state_.fallStep = kFastFallStep; break;
    case GameKey::Drop: hardDrop(); break;
    case GameKey::Other: break;
    }
}

void GameFlow::onKeyUp(GameKey key)
{
    if (key == GameKey::FallFaster) state_.fallStep = kNormalFallStep;
}

void GameFlow::onLeftPress(int x, int y)
{
    if (x >= kButtonLeft && x <= kButtonRight) {
        if (y >= kNewGameTop && y <= kNewGameBottom) newGame();
        if (y >= kPauseTop && y <= kPauseBottom) togglePause();
    }
    if (x >= kBannerLeft && x <= kBannerRight && y >= kBannerTop && y <= kBannerBottom) {
        if (!state_.paused) togglePause();
        platform_.openMakerPage();
    }
}

void GameFlow::onOptionCommand(int commandId)
{
    for (const ChoiceMenu& menu : kChoiceMenus) {
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            if (menu.items[i].commandId != commandId) continue;
            const Choice& choice = menu.group->choices[i];
            state_.*menu.group->field = choice.value;
            platform_.writeSetting(menu.group->storeKey, std::to_string(choice.storeValue));
            platform_.repaintView();
            return;
        }
    }
    for (const SwitchSetting& setting : kSwitches) {
        if (setting.commandId != commandId) continue;
        int& field = state_.*setting.field;
        field = flipped(field);
        // Deliberate: see docs/architecture.md, "Quirks".
        if (setting.storedWhenFlipped) platform_.writeSetting(setting.storeKey, field == 1 ? "1" : "0");
        switch (setting.shows) {
        case SwitchShows::Board: drawBoard(); break;
        case SwitchShows::NextPreview: platform_.drawNextPreview(kPreviewX, kPreviewY); break;
        case SwitchShows::StatusBar:
            shownStatus_.reset();
            platform_.setStatusBarShown(field != 0);
            reportStatus();
            break;
        case SwitchShows::Nothing: break;
        }
        return;
    }
    if (commandId == kPauseCommand) togglePause();
}

bool GameFlow::isOptionChecked(int commandId) const
{
    for (const ChoiceMenu& menu : kChoiceMenus)
        for (std::size_t i = 0; i < menu.items.size(); ++i)
            if (menu.items[i].commandId == commandId) return state_.*menu.group->field == menu.group->choices[i].value;
    // Deliberate: see docs/architecture.md, "Quirks".
    for (const SwitchSetting& setting : kSwitches)
        if (setting.commandId == commandId) return switchChecked(setting, state_.*setting.field);
    return commandId == kPauseCommand && state_.paused;
}

void GameFlow::drawBoard()
{
    if (!platform_.hasOffscreen()) startFirstGame();
    platform_.drawBoard();
}

void GameFlow::drawSidePanel()
{
    if (!platform_.hasOffscreen()) startFirstGame();
    platform_.drawSidePanel();
}

void GameFlow::reportStatus()
{
    if (state_.statusBarShown == 0) {
        shownStatus_.reset();
        return;
    }
    const PlayState play = gameOverShowing_ ? PlayState::GameOver
                           : state_.paused  ? PlayState::Paused
                                            : PlayState::Running;
    const StatusFacts facts{levelOf(state_.lines), state_.lines, playSecondsOf(state_), play};
    if (shownStatus_ == facts) return;
    shownStatus_ = facts;
    platform_.showStatus(facts);
}

void GameFlow::moveSideways(int dx)
{
    const int oldX = state_.pieceX;
    state_.pieceX += dx;
    if (collides(state_)) state_.pieceX = oldX;
}

}  // namespace klotzfall::control
