// The game's three sound effects: one plays at a time, each new one cutting off the last.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sound/EffectBackend.h"

namespace klotzfall::sound {

class SoundEffects {
public:
    // Loads the sound module, which decodes "DOWN", "REMOVE", "BEST" once from :/sounds/<NAME>.wav;
    // silent without the module.
    SoundEffects();
    // A null backend is a silent game.
    explicit SoundEffects(std::unique_ptr<EffectBackend> backend);
    ~SoundEffects();

    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Starts the named effect from its beginning in place of whatever effect is playing; returns at once.
    // Does nothing while soundMuted is not 0, for an unknown name, or when the module, the resource or the device is missing.
    void playSoundEffect(std::string_view name, int soundMuted);

private:
    std::unique_ptr<EffectBackend> backend_;
    std::string lastStarted_;  // may have ended by now; stopping it again does no harm
};

}  // namespace klotzfall::sound
