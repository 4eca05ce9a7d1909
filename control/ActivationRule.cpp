#include "control/ActivationRule.h"

namespace klotzfall::control {

void ActivationRule::onActiveWindowChanged(ActiveWindow active)
{
    if (active == active_) return;
    // The window manager's part of a change to or from full screen; screenModeSettled looks again.
    if (screenModeChanging_ && active_ == ActiveWindow::MainWindow && active == ActiveWindow::NotOurs) return;
    active_ = active;
    // Deliberate: see docs/architecture.md, "Quirks".
    if (!counted_) {
        counted_ = true;
        return;
    }
    switch (handover_) {
    case Handover::BoxOpen: return;
    case Handover::AwaitingHandBack:
        if (active == ActiveWindow::MainWindow) {
            handover_ = Handover::None;
            return;
        }
        // Not yet back: the grace decides. A stale report of the box belongs to the hand-over too.
        if (active != ActiveWindow::OtherOfOurs) return;
        handover_ = Handover::None;
        break;
    case Handover::None: break;
    }
    pause();
}

void ActivationRule::modalBoxOpened() { handover_ = Handover::BoxOpen; }

bool ActivationRule::modalBoxClosed(ActiveWindow active)
{
    const bool boxHeldIt = active_ == ActiveWindow::GameOverBox;
    active_ = active;
    switch (active) {
    case ActiveWindow::MainWindow: handover_ = Handover::None; return false;
    case ActiveWindow::OtherOfOurs:
        handover_ = Handover::None;
        pause();
        return false;
    case ActiveWindow::GameOverBox:
    case ActiveWindow::NotOurs: break;
    }
    handover_ = Handover::AwaitingHandBack;
    return boxHeldIt;
}

void ActivationRule::handBackDue(ActiveWindow active)
{
    if (handover_ != Handover::AwaitingHandBack) return;
    handover_ = Handover::None;
    active_ = active;
    if (active != ActiveWindow::MainWindow) pause();
}

void ActivationRule::screenModeChanging() { screenModeChanging_ = true; }

void ActivationRule::screenModeSettled(ActiveWindow active)
{
    screenModeChanging_ = false;
    onActiveWindowChanged(active);
}

void ActivationRule::pause()
{
    if (flow_ != nullptr) flow_->pauseForDeactivation();
}

}  // namespace klotzfall::control
