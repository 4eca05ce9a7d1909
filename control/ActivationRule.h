// The main window's activation rule: the first activation message is only counted, every later
// one pauses the game, whatever it reports.
#pragma once

#include "control/GameFlow.h"

namespace klotzfall::control {

class ActivationRule {
public:
    explicit ActivationRule(GameFlow* flow) : flow_(flow) {}
    void OnActivate();
    int activationCount() const { return activationCount_; }

private:
    GameFlow* flow_;
    int activationCount_ = 0;
};

}  // namespace klotzfall::control
