// The sound thread's side of QtEffectBackend: owns the QSoundEffects, which are made, played and
// destroyed only in that thread, so that a sound system that is slow or never answers holds up
// that thread alone. What the game thread may ask about them is kept in EffectStates.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>
#include <QUrl>

class QSoundEffect;

namespace klotzfall::sound {

// The effects' load and play states, written by the sound thread and read by the game thread.
class EffectStates {
public:
    void add(const std::string& name);
    bool has(std::string_view name) const;  // known and not failed
    bool isLoading() const;                 // some effect not yet read in, or not yet made
    bool isPlaying(std::string_view name) const;
    void setLoaded(const std::string& name, bool failed);
    void setPlaying(const std::string& name, bool playing);

private:
    struct State {
        bool loading = true;
        bool failed = false;
        bool playing = false;
    };
    mutable std::mutex mutex_;
    std::map<std::string, State, std::less<>> states_;
};

class EffectWorker final : public QObject {
    Q_OBJECT
public:
    EffectWorker(std::vector<std::pair<std::string, QUrl>> sources, std::shared_ptr<EffectStates> states);
    ~EffectWorker() override;

    // Each runs in the sound thread.
    void load();
    void play(const std::string& name);
    void stop(const std::string& name);
    // Deletes the worker and ends the thread once no effect is still being read in: Qt 6.4 hangs
    // at process exit while its sample cache still reads one.
    void shutDown();

private:
    void finishIfShuttingDown();

    QSoundEffect* find(const std::string& name) const;

    std::vector<std::pair<std::string, QUrl>> sources_;
    std::shared_ptr<EffectStates> states_;
    std::map<std::string, QSoundEffect*> effects_;  // children of this worker
    bool shuttingDown_ = false;
};

}  // namespace klotzfall::sound
