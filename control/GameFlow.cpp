#include "control/GameFlow.h"

#include <cstddef>
#include <string>

#include "control/MenuCommands.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"

namespace klotzfall::control {

using namespace game;

namespace {

int flipped(int value) { return value == 0 ? 1 : 0; }

}  // namespace

GameFlow::GameFlow(GameState& state, GamePlatform& platform) : state_(state), platform_(platform) {}

void GameFlow::NewGame()
{
    platform_.setTitle(kWindowTitle);
    state_.lines = 0;
    state_.fallStep = kNormalFallStep;
    state_.paused = 0;
    state_.score = 0;
    StartGame();
    DrawSidePanel();
}

void GameFlow::StartGame()
{
    platform_.createOffscreen();
    ResetPlayfield(state_);
    SpawnPiece(state_, *this);
    // Deliberate: see docs/architecture.md, "Quirks".
    platform_.Sleep(kStartGameSleepMs);
    SpawnPiece(state_, *this);
    platform_.startTickTimer();
}

void GameFlow::Tick()
{
    if (advancePiece(state_) == 1) {
        LandPiece(state_, *this);
        SpawnPiece(state_, *this);
        platform_.DrawNextPreview(kPreviewX, kPreviewY);
    }
    DrawBoard();
}

void GameFlow::TogglePause()
{
    // Before the first game there is nothing to pause; pausing then would start a game through
    // the board draw with its timer running under the pause picture.
    if (!platform_.hasOffscreen()) return;
    if (state_.paused == 0) {
        state_.paused = 1;
        platform_.stopTickTimer();
    } else {
        state_.paused = 0;
        platform_.startTickTimer();
    }
    DrawBoard();
}

void GameFlow::PauseForDeactivation()
{
    if (!platform_.hasOffscreen()) return;
    state_.paused = 1;
    platform_.stopTickTimer();
    DrawBoard();
}

void GameFlow::GameOver()
{
    platform_.stopTickTimer();
    const bool isNewBest = platform_.StoreBestScore(state_.score);
    platform_.showGameOver(state_.score, isNewBest);
    NewGame();
}

void GameFlow::OnDraw()
{
    if (!platform_.hasOffscreen()) NewGame();
    DrawBoard();
    DrawSidePanel();
}

void GameFlow::HardDrop()
{
    if (state_.currentKind == kNoPiece) return;
    if (TestLanding(state_) != 1)
        while (advancePiece(state_) != 1) {}
    LandPiece(state_, *this);
    SpawnPiece(state_, *this);
    // Deliberate: see docs/architecture.md, "Quirks".
    platform_.DrawNextPreview(kPreviewX, kPreviewY);
}

void GameFlow::OnKeyDown(GameKey key)
{
    // A paused game is frozen: nothing acts on the piece until the player resumes. Before the first
    // game there is no piece: the empty one would never land and the drop would never end.
    // Mended on purpose: see docs/architecture.md, "Mends".
    if (state_.paused == 1 || !platform_.hasOffscreen()) return;
    switch (key) {
    case GameKey::Left: moveSideways(-kCellSize); break;
    case GameKey::Right: moveSideways(kCellSize); break;
    case GameKey::Up: RotatePiece(state_); break;
    // Deliberate: see docs/architecture.md, "Quirks".
    case GameKey::Down: state_.fallStep = kDownFallStep; break;
    case GameKey::Space: HardDrop(); break;
    case GameKey::Other: break;
    }
}

void GameFlow::OnKeyUp(GameKey key)
{
    if (key == GameKey::Down) state_.fallStep = kNormalFallStep;
}

void GameFlow::OnLeftButtonDown(int x, int y)
{
    if (x >= kButtonLeft && x <= kButtonRight) {
        if (y >= kNewGameTop && y <= kNewGameBottom) NewGame();
        if (y >= kPauseTop && y <= kPauseBottom) TogglePause();
    }
    if (x >= kBannerLeft && x <= kBannerRight && y >= kBannerTop && y <= kBannerBottom) {
        if (state_.paused == 0) TogglePause();
        platform_.openMakerPage();
    }
}

void GameFlow::OnOptionCommand(int commandId)
{
    for (const ChoiceMenu& menu : kChoiceMenus) {
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            if (menu.items[i].commandId != commandId) continue;
            const Choice& choice = menu.group->choices[i];
            state_.*menu.group->field = choice.value;
            platform_.WriteSetting(menu.group->storeKey, std::to_string(choice.storeValue));
            platform_.repaintView();
            return;
        }
    }
    switch (commandId) {
    // Deliberate: see docs/architecture.md, "Quirks".
    case kShowGridCommand:
        state_.gridHidden = flipped(state_.gridHidden);
        DrawBoard();
        break;
    case kShowNextCommand:
        state_.nextHidden = flipped(state_.nextHidden);
        platform_.DrawNextPreview(kPreviewX, kPreviewY);
        break;
    case kSoundCommand:
        state_.soundOff = flipped(state_.soundOff);
        platform_.WriteSetting(kSoundSwitch.storeKey, state_.soundOff == 1 ? "1" : "0");
        break;
    case kPauseCommand: TogglePause(); break;
    default: break;
    }
}

bool GameFlow::isOptionChecked(int commandId) const
{
    for (const ChoiceMenu& menu : kChoiceMenus)
        for (std::size_t i = 0; i < menu.items.size(); ++i)
            if (menu.items[i].commandId == commandId) return state_.*menu.group->field == menu.group->choices[i].value;
    switch (commandId) {
    // Deliberate: see docs/architecture.md, "Quirks".
    case kShowGridCommand: return state_.gridHidden == 0;
    case kShowNextCommand: return state_.nextHidden == 0;
    case kSoundCommand: return state_.soundOff == 0;
    case kPauseCommand: return state_.paused != 0;
    default: return false;
    }
}

void GameFlow::DrawBoard()
{
    if (!platform_.hasOffscreen()) StartGame();
    platform_.DrawBoard();
}

void GameFlow::DrawSidePanel()
{
    if (!platform_.hasOffscreen()) StartGame();
    platform_.DrawSidePanel();
}

void GameFlow::PlaySoundEffect(std::string_view name) { platform_.PlaySoundEffect(name); }

void GameFlow::redrawView() { OnDraw(); }

void GameFlow::DrawNumber(std::uint32_t value, int x, int y) { platform_.DrawNumber(value, x, y); }

std::uint32_t GameFlow::tickCount() { return platform_.tickCount(); }

void GameFlow::moveSideways(int dx)
{
    const int oldX = state_.pieceX;
    state_.pieceX += dx;
    if (TestPlacement(state_) == 1) state_.pieceX = oldX;
}

}  // namespace klotzfall::control
