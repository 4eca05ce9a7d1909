#include "control/GameFlow.h"

#include <string>

#include "game/Choices.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"

namespace {

// Inclusive mouse regions of the side panel's buttons and banner, in window pixels.
constexpr int kButtonLeft = 326;
constexpr int kButtonRight = 474;
constexpr int kNewGameTop = 6;
constexpr int kNewGameBottom = 54;
constexpr int kPauseTop = 61;
constexpr int kPauseBottom = 109;
constexpr int kBannerLeft = 301;
constexpr int kBannerTop = 301;
constexpr int kBannerRight = 499;
constexpr int kBannerBottom = 499;

int Flipped(int value) { return value == 0 ? 1 : 0; }

}  // namespace

GameFlow::GameFlow(GameState& state, GamePlatform& platform) : state_(state), platform_(platform) {}

void GameFlow::NewGame()
{
    platform_.SetTitle(kWindowTitle);
    state_.lines = 0;
    state_.fallStep = kNormalFallStep;
    state_.paused = 0;
    state_.score = 0;
    StartGame();
    DrawSidePanel();
}

void GameFlow::StartGame()
{
    platform_.CreateOffscreen();
    ResetPlayfield(state_);
    SpawnPiece(state_, *this);
    platform_.Sleep(kStartGameSleepMs);
    SpawnPiece(state_, *this);
    platform_.StartTickTimer();
}

void GameFlow::Tick()
{
    if (AdvancePiece(state_) == 1) {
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
    if (!platform_.HasOffscreen()) return;
    if (state_.paused == 0) {
        state_.paused = 1;
        platform_.StopTickTimer();
    } else {
        state_.paused = 0;
        platform_.StartTickTimer();
    }
    DrawBoard();
}

void GameFlow::PauseForDeactivation()
{
    if (!platform_.HasOffscreen()) return;
    state_.paused = 1;
    platform_.StopTickTimer();
    DrawBoard();
}

void GameFlow::GameOver()
{
    platform_.StopTickTimer();
    const bool isNewBest = platform_.StoreBestScore(state_.score);
    platform_.ShowGameOver(state_.score, isNewBest);
    NewGame();
}

void GameFlow::OnDraw()
{
    if (!platform_.HasOffscreen()) NewGame();
    DrawBoard();
    DrawSidePanel();
}

void GameFlow::HardDrop()
{
    if (state_.currentKind == kNoPiece) return;
    if (TestLanding(state_) != 1)
        while (AdvancePiece(state_) != 1) {
        }
    LandPiece(state_, *this);
    SpawnPiece(state_, *this);
    platform_.DrawNextPreview(kPreviewX, kPreviewY);
}

void GameFlow::OnKeyDown(GameKey key)
{
    // A paused game is frozen: nothing acts on the piece until the player resumes. Before the first
    // game there is no piece: the empty one would never land and the drop would never end.
    if (state_.paused == 1 || !platform_.HasOffscreen()) return;
    switch (key) {
    case GameKey::Left: MoveSideways(-kCellSize); break;
    case GameKey::Right: MoveSideways(kCellSize); break;
    case GameKey::Up: RotatePiece(state_); break;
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
        platform_.OpenMakerPage();
    }
}

void GameFlow::OnOptionCommand(int commandId)
{
    for (const ChoiceGroup& group : kChoiceGroups) {
        for (const Choice& choice : group.choices) {
            if (choice.commandId != commandId) continue;
            state_.*group.field = choice.value;
            platform_.WriteSetting(group.storeKey, std::to_string(choice.storeValue));
            platform_.RepaintView();
            return;
        }
    }
    switch (commandId) {
    case kShowGridCommand:
        state_.gridHidden = Flipped(state_.gridHidden);
        DrawBoard();
        break;
    case kShowNextCommand:
        state_.nextHidden = Flipped(state_.nextHidden);
        platform_.DrawNextPreview(kPreviewX, kPreviewY);
        break;
    case kSoundCommand:
        state_.soundOff = Flipped(state_.soundOff);
        platform_.WriteSetting(kSoundSwitch.storeKey, state_.soundOff == 1 ? "1" : "0");
        break;
    case kPauseCommand: TogglePause(); break;
    default: break;
    }
}

bool GameFlow::IsOptionChecked(int commandId) const
{
    for (const ChoiceGroup& group : kChoiceGroups)
        for (const Choice& choice : group.choices)
            if (choice.commandId == commandId) return state_.*group.field == choice.value;
    switch (commandId) {
    case kShowGridCommand: return state_.gridHidden == 0;
    case kShowNextCommand: return state_.nextHidden == 0;
    case kSoundCommand: return state_.soundOff == 0;
    case kPauseCommand: return state_.paused != 0;
    default: return false;
    }
}

void GameFlow::DrawBoard()
{
    if (!platform_.HasOffscreen()) StartGame();
    platform_.DrawBoard();
}

void GameFlow::DrawSidePanel()
{
    if (!platform_.HasOffscreen()) StartGame();
    platform_.DrawSidePanel();
}

void GameFlow::PlaySoundEffect(std::string_view name) { platform_.PlaySoundEffect(name); }

void GameFlow::RedrawView() { OnDraw(); }

void GameFlow::DrawNumber(std::uint32_t value, int x, int y) { platform_.DrawNumber(value, x, y); }

std::uint32_t GameFlow::TickCount() { return platform_.TickCount(); }

void GameFlow::MoveSideways(int dx)
{
    const int oldX = state_.pieceX;
    state_.pieceX += dx;
    if (TestPlacement(state_) == 1) state_.pieceX = oldX;
}

void ActivationRule::OnActivate(bool becameActive, std::uint32_t nowMs)
{
    if (activationCount_ <= 0) {
        activationCount_ = 1;
        return;
    }
    switch (handover_) {
    case Handover::BoxOpen: return;
    case Handover::WaitingForActivation:
        // Unsigned difference: a clock that wrapped around still measures the time since closing.
        if (nowMs - closedAtMs_ <= kModalHandoverMs) {
            if (becameActive) handover_ = Handover::None;
            return;
        }
        handover_ = Handover::None;
        break;
    case Handover::None: break;
    }
    if (flow_ != nullptr) flow_->PauseForDeactivation();
}

void ActivationRule::ModalBoxOpened() { handover_ = Handover::BoxOpen; }

void ActivationRule::ModalBoxClosed(bool mainWindowActive, std::uint32_t nowMs)
{
    handover_ = mainWindowActive ? Handover::None : Handover::WaitingForActivation;
    closedAtMs_ = nowMs;
}
