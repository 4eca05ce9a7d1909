// Plays the effects through PulseAudio's client library in a thread of their own: the game's
// thread never waits on the sound server, whether there is none, it is slow, or it never answers.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include <QString>

#include "sound/EffectBackend.h"
#include "sound/EffectWorker.h"

namespace klotzfall::sound {

class PulseEffectBackend final : public EffectBackend {
public:
    // Reads and decodes <folder>/<NAME>.wav for each name, then starts the sound thread, which
    // connects to the server, and returns; a name whose file is missing or damaged is left out.
    // The states are where the sound thread reports; a test hands in its own to watch them.
    explicit PulseEffectBackend(std::span<const std::string_view> names,
                                const QString& folder = QStringLiteral(":/sounds"),
                                std::shared_ptr<EffectStates> states = std::make_shared<EffectStates>(),
                                ServerTiming timing = {});
    // Waits a moment for the sound thread to end; one that does not is left behind (see
    // soundThreadLeftBehind).
    ~PulseEffectBackend() override;

    PulseEffectBackend(const PulseEffectBackend&) = delete;
    PulseEffectBackend& operator=(const PulseEffectBackend&) = delete;

    bool has(std::string_view name) const override;
    // Asks the sound thread to start the effect; one asked for while it still connects starts
    // once the server has answered.
    void play(std::string_view name) override;
    void stop(std::string_view name) override;

private:
    std::vector<std::string> names_;  // the effects decoded
    std::shared_ptr<EffectStates> states_;
    std::shared_ptr<EffectMailbox> mailbox_;
    std::thread thread_;
};

// Whether a sound thread had not ended when its back end went. The process must then end without
// running the libraries' exit-time clean-up under that thread's feet.
bool soundThreadLeftBehind();

}  // namespace klotzfall::sound
