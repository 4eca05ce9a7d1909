// What SoundEffects needs from an audio back end: start and stop a preloaded effect by name.
#pragma once

#include <string_view>

namespace klotzfall::sound {

class EffectBackend {
public:
    virtual ~EffectBackend() = default;

    // Whether an effect of that name was loaded and can be asked to play.
    virtual bool has(std::string_view name) const = 0;

    // Starts the named effect from its beginning and returns at once.
    virtual void play(std::string_view name) = 0;

    // Stops the named effect if it is still playing; harmless if it has ended.
    virtual void stop(std::string_view name) = 0;
};

}  // namespace klotzfall::sound
