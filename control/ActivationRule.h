#pragma once

#include <cstdint>

#include "control/GameFlow.h"

namespace klotzfall::control {

// The main window's activation rule: the first activation message is only counted, every later
// one pauses the game, whatever it reports. A modal box of the game's own (the game-over box)
// hands the window over and back: the changes that causes are not the player's. They are let pass
// from the moment the box opens until the hand-back has settled, kSettleMs after it closed (a
// window manager may hand the focus around more than once, and late); the shell then reports
// whether the main window is active. If it was active again since and is not now, the player has
// gone elsewhere meanwhile, which pauses as a switch away always does. Should the main window's
// activation not have come back by then, the hand-back waits for it up to kModalHandoverMs, so a
// lost activation cannot switch the rule off for good.
class ActivationRule {
public:
    static constexpr std::uint32_t kSettleMs = 1000;
    static constexpr std::uint32_t kModalHandoverMs = 3000;

    explicit ActivationRule(GameFlow* flow) : flow_(flow) {}
    // One activation change of the main window; nowMs is a monotonic millisecond clock.
    void onActivate(bool becameActive, std::uint32_t nowMs);
    void modalBoxOpened();
    void modalBoxClosed(std::uint32_t nowMs);
    // Called kSettleMs and kModalHandoverMs after the box closed, with the main window's state.
    void handoverSettled(bool mainWindowActive, std::uint32_t nowMs);
    int activationCount() const { return activationCount_; }

private:
    enum class Handover { None, BoxOpen, AfterClose };

    GameFlow* flow_;
    int activationCount_ = 0;
    Handover handover_ = Handover::None;
    std::uint32_t closedAtMs_ = 0;
    bool activeSinceClose_ = false;
};

}  // namespace klotzfall::control
