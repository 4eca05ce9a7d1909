#include "control/ActivationRule.h"

namespace klotzfall::control {

void ActivationRule::onActivate(bool becameActive, std::uint32_t nowMs)
{
    // Deliberate: see docs/architecture.md, "Quirks".
    if (activationCount_ <= 0) {
        activationCount_ = 1;
        return;
    }
    switch (handover_) {
    case Handover::BoxOpen: return;
    case Handover::AfterClose:
        // Unsigned difference: a clock that wrapped around still measures the time since closing.
        if (nowMs - closedAtMs_ <= kModalHandoverMs) {
            if (becameActive) activeSinceClose_ = true;
            return;
        }
        handover_ = Handover::None;
        break;
    case Handover::None: break;
    }
    if (flow_ != nullptr) flow_->pauseForDeactivation();
}

void ActivationRule::modalBoxOpened() { handover_ = Handover::BoxOpen; }

void ActivationRule::modalBoxClosed(std::uint32_t nowMs)
{
    handover_ = Handover::AfterClose;
    closedAtMs_ = nowMs;
    activeSinceClose_ = false;
}

void ActivationRule::handoverSettled(bool mainWindowActive, std::uint32_t nowMs)
{
    if (handover_ != Handover::AfterClose) return;
    // The main window has not had its activation back yet: the window manager is slow, wait on.
    if (!mainWindowActive && !activeSinceClose_ && nowMs - closedAtMs_ < kModalHandoverMs) return;
    handover_ = Handover::None;
    // Back, and then left again: the player switched away. Never back at all (no window manager
    // hands the activation back on a bare display): nothing happened that the player did.
    if (!mainWindowActive && activeSinceClose_ && flow_ != nullptr) flow_->pauseForDeactivation();
}

}  // namespace klotzfall::control
