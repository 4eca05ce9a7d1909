#include "control/ActivationRule.h"

namespace klotzfall::control {

void ActivationRule::OnActivate(bool becameActive, std::uint32_t nowMs)
{
    // Deliberate: see docs/architecture.md, "Quirks".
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

void ActivationRule::modalBoxOpened() { handover_ = Handover::BoxOpen; }

void ActivationRule::modalBoxClosed(bool mainWindowActive, std::uint32_t nowMs)
{
    handover_ = mainWindowActive ? Handover::None : Handover::WaitingForActivation;
    closedAtMs_ = nowMs;
}

}  // namespace klotzfall::control
