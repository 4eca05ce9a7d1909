// The game as the player lives it: new game, the tick, pause, game over, the first paint, the keys,
// the mouse and the Options commands, acting on the view's GameState through the platform.
#pragma once

#include <cstdint>
#include <string_view>

#include "control/GamePlatform.h"
#include "game/GameState.h"
#include "game/RulesHost.h"

constexpr int kTickMs = 50;
constexpr int kStartGameSleepMs = 100;
constexpr int kPreviewX = 305;
constexpr int kPreviewY = 225;
constexpr int kDownFallStep = 10;
inline constexpr std::string_view kWindowTitle = "Klotzfall";

// The keys the view handles itself; the shell maps its own key codes onto these.
enum class GameKey { Left, Right, Up, Down, Space, Other };

class GameFlow final : private RulesHost {
public:
    GameFlow(GameState& state, GamePlatform& platform);

    void NewGame();
    void StartGame();
    void Tick();
    void TogglePause();
    void PauseForDeactivation();
    void GameOver() override;
    // A paint request from the system: starts the first game, then draws board and panel.
    void OnDraw();
    void HardDrop();

    // Each call is one key-down or key-up message; repeats act once per message.
    void OnKeyDown(GameKey key);
    void OnKeyUp(GameKey key);
    // A press of the left button at window (x, y).
    void OnLeftButtonDown(int x, int y);

    // The Options menu: runs command id; answers whether its item shows a check mark.
    void OnOptionCommand(int commandId);
    bool IsOptionChecked(int commandId) const;

    // Board drawing for every caller: starts a game first when none exists.
    void DrawBoard();
    void DrawSidePanel();

    const GameState& State() const { return state_; }

private:
    void PlaySoundEffect(std::string_view name) override;
    void RedrawView() override;
    void DrawNumber(std::uint32_t value, int x, int y) override;
    std::uint32_t TickCount() override;

    void MoveSideways(int dx);

    GameState& state_;
    GamePlatform& platform_;
};

// The main window's activation rule: the first activation message is only counted, every later
// one pauses the game, whatever it reports. A modal box of the game's own (the game-over box)
// hands the window over: the changes it causes are not the player's, so they are let pass from
// the moment it opens until the main window is active again after it closed, or until
// kModalHandoverMs have passed, so that a lost activation cannot switch the rule off for good.
class ActivationRule {
public:
    static constexpr std::uint32_t kModalHandoverMs = 3000;

    explicit ActivationRule(GameFlow* flow) : flow_(flow) {}
    // One activation change of the main window; nowMs is a monotonic millisecond clock.
    void OnActivate(bool becameActive, std::uint32_t nowMs);
    void ModalBoxOpened();
    // mainWindowActive: whether the main window has the activation back already.
    void ModalBoxClosed(bool mainWindowActive, std::uint32_t nowMs);
    int activationCount() const { return activationCount_; }

private:
    enum class Handover { None, BoxOpen, WaitingForActivation };

    GameFlow* flow_;
    int activationCount_ = 0;
    Handover handover_ = Handover::None;
    std::uint32_t closedAtMs_ = 0;
};
