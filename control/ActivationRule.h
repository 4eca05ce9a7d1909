#pragma once

#include <cstdint>

#include "control/GameFlow.h"

namespace klotzfall::control {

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
    void modalBoxOpened();
    // mainWindowActive: whether the main window has the activation back already.
    void modalBoxClosed(bool mainWindowActive, std::uint32_t nowMs);
    int activationCount() const { return activationCount_; }

private:
    enum class Handover { None, BoxOpen, WaitingForActivation };

    GameFlow* flow_;
    int activationCount_ = 0;
    Handover handover_ = Handover::None;
    std::uint32_t closedAtMs_ = 0;
};

}  // namespace klotzfall::control
