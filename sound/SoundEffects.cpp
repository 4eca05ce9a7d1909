#include "sound/SoundEffects.h"

#include "sound/SoundLoader.h"

namespace klotzfall::sound {

SoundEffects::SoundEffects() : SoundEffects(loadEffectBackend()) {}

SoundEffects::SoundEffects(std::unique_ptr<EffectBackend> backend) : backend_(std::move(backend)) {}

SoundEffects::~SoundEffects() = default;

void SoundEffects::playSoundEffect(std::string_view name, int soundMuted)
{
    // Muting only keeps new effects from starting; one already playing runs on.
    if (soundMuted != 0 || backend_ == nullptr || !backend_->has(name)) return;
    if (!lastStarted_.empty()) backend_->stop(lastStarted_);
    backend_->play(name);
    lastStarted_ = name;
}

}  // namespace klotzfall::sound
