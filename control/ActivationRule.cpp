#include "control/ActivationRule.h"

namespace klotzfall::control {

void ActivationRule::OnActivate()
{
    // Deliberate: see docs/architecture.md, "Quirks".
    if (activationCount_ <= 0) {
        activationCount_ = 1;
        return;
    }
    if (flow_ != nullptr) flow_->PauseForDeactivation();
}

}  // namespace klotzfall::control
