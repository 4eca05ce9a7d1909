// Plays the effects through QSoundEffect in a thread of their own: the game's thread never waits
// on the sound system, whether it has no device, is slow, or never answers.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include <QString>

#include "sound/EffectBackend.h"
#include "sound/EffectWorker.h"

class QThread;

namespace klotzfall::sound {

// The effects the game plays; "WIN" ships among the resources but is never played.
inline constexpr std::array<std::string_view, 3> kEffectNames = {"DOWN", "REMOVE", "BEST"};

class QtEffectBackend final : public EffectBackend {
public:
    // Starts reading <folder>/<NAME>.wav for each name in the sound thread and returns at once;
    // a name whose file is missing is left out. The states are where the sound thread reports
    // each effect's load and play; a test hands in its own to watch them.
    explicit QtEffectBackend(std::span<const std::string_view> names,
                             const QString& folder = QStringLiteral(":/sounds"),
                             std::shared_ptr<EffectStates> states = std::make_shared<EffectStates>());
    // Waits a moment for the sound thread to end; one stuck in the sound system is left behind
    // (see soundThreadLeftBehind).
    ~QtEffectBackend() override;

    QtEffectBackend(const QtEffectBackend&) = delete;
    QtEffectBackend& operator=(const QtEffectBackend&) = delete;

    bool has(std::string_view name) const override;
    // Asks the sound thread to start the effect; a play asked for while it is still being read in
    // starts once it is ready.
    void play(std::string_view name) override;
    void stop(std::string_view name) override;

private:
    // Shared with the worker, which may outlive this object when the sound system is stuck.
    std::shared_ptr<EffectStates> states_;
    std::unique_ptr<QThread> thread_;
    EffectWorker* worker_;  // lives in thread_, deleted there
};

// Whether a sound thread was still stuck in the sound system when its back end went. The process
// must then end without running the libraries' exit-time clean-up under that thread's feet.
bool soundThreadLeftBehind();

}  // namespace klotzfall::sound
