// Plays the effects through Windows' own player, PlaySoundW, from the effect's WAVE bytes in
// memory, in a thread of its own: the game's thread never waits on the sound system. As the
// player plays one sound per process at a time, a new effect takes the place of the one playing.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include <QString>

#include "sound/EffectBackend.h"

namespace klotzfall::sound {

class WinEffectBackend final : public EffectBackend {
public:
    // Reads <folder>/<NAME>.wav for each name and starts the sound thread; a name whose file is
    // missing or is no WAVE file is left out, with a warning.
    explicit WinEffectBackend(std::span<const std::string_view> names,
                              const QString& folder = QStringLiteral(":/sounds"));
    // Stops the effect playing and waits a moment for the sound thread to end; one stuck in the
    // sound system is left behind (see winSoundThreadLeftBehind).
    ~WinEffectBackend() override;

    WinEffectBackend(const WinEffectBackend&) = delete;
    WinEffectBackend& operator=(const WinEffectBackend&) = delete;

    bool has(std::string_view name) const override;
    void play(std::string_view name) override;
    void stop(std::string_view name) override;

private:
    struct Shared;
    // Shared with the sound thread, which may outlive this object when the sound system is stuck.
    std::shared_ptr<Shared> shared_;
};

// Whether a sound thread was still stuck in the sound system when its back end went: the process
// must then end without the exit-time clean-up running under that thread's feet.
bool winSoundThreadLeftBehind();

}  // namespace klotzfall::sound
