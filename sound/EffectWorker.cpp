/*
 * Loads and plays the sound effects on the thread that runs the worker, and mirrors their
 * condition into EffectStates, whose mutex lets other threads ask without touching a QSoundEffect.
 * load makes the effects, whose signals then keep the states current. shutDown comes last: it ends
 * the thread and the worker once no effect is loading any more.
 */
#include "sound/EffectWorker.h"

#include <QSoundEffect>
#include <QThread>

#include "logging/Logging.h"

namespace klotzfall::sound {

// Adding a name again leaves its state as it is.
void EffectStates::add(const std::string& name)
{
    const std::lock_guard lock(mutex_);
    states_[name];
}

bool EffectStates::has(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    const auto it = states_.find(name);
    // Loading is not looked at: an effect still on its way is judged by failed alone.
    return it != states_.end() && !it->second.failed;
}

bool EffectStates::isLoading() const
{
    const std::lock_guard lock(mutex_);
    for (const auto& [name, state] : states_)
        if (state.loading) return true;
    return false;
}

bool EffectStates::isPlaying(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    const auto it = states_.find(name);
    return it != states_.end() && it->second.playing;
}

void EffectStates::setLoaded(const std::string& name, bool failed)
{
    const std::lock_guard lock(mutex_);
    State& state = states_[name];
    state.loading = false;
    state.failed = failed;
}

void EffectStates::setPlaying(const std::string& name, bool playing)
{
    const std::lock_guard lock(mutex_);
    states_[name].playing = playing;
}

EffectWorker::EffectWorker(std::vector<std::pair<std::string, QUrl>> sources, std::shared_ptr<EffectStates> states)
    : sources_(std::move(sources)),
      states_(std::move(states))
{}

EffectWorker::~EffectWorker() = default;

void EffectWorker::load()
{
    for (const auto& [name, source] : sources_) {
        // The worker is the parent and deletes the effect; effects_ only points to it. Parent and
        // child must share a thread, so load has to run on the worker's own.
        auto* effect = new QSoundEffect(this);
        effects_.emplace(name, effect);
        // The status advances through this thread's event loop; no one waits for it.
        const auto settled = [this, name = name, effect] {
            if (effect->status() == QSoundEffect::Loading) return;
            const bool failed = effect->status() == QSoundEffect::Error;
            if (failed) qCWarning(logging::lcKlotzfall) << "sound: cannot load" << effect->source().toString();
            states_->setLoaded(name, failed);
            finishIfShuttingDown();
        };
        // Connected before setSource, so that no change it causes is missed.
        connect(effect, &QSoundEffect::statusChanged, this, settled);
        connect(effect, &QSoundEffect::playingChanged, this,
                [this, name = name, effect] { states_->setPlaying(name, effect->isPlaying()); });
        // Where the sound system is slow to answer, this is where this thread waits for it.
        effect->setSource(source);
        // Covers a source that is settled already when setSource returns; while it is loading this
        // does nothing.
        settled();
    }
}

// An unknown name gives null, and play and stop then do nothing.
QSoundEffect* EffectWorker::find(const std::string& name) const
{
    const auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : it->second;
}

void EffectWorker::play(const std::string& name)
{
    if (QSoundEffect* effect = find(name)) {
        effect->play();
        // Written here as well as on playingChanged, so the state is current when play returns.
        states_->setPlaying(name, effect->isPlaying());
    }
}

void EffectWorker::stop(const std::string& name)
{
    if (QSoundEffect* effect = find(name)) {
        effect->stop();
        states_->setPlaying(name, effect->isPlaying());
    }
}

void EffectWorker::shutDown()
{
    // If an effect is still loading, the flag stays set and the last one to settle finishes the
    // work.
    shuttingDown_ = true;
    finishIfShuttingDown();
}

void EffectWorker::finishIfShuttingDown()
{
    if (!shuttingDown_) return;
    for (const auto& [name, effect] : effects_)
        if (effect->status() == QSoundEffect::Loading) return;
    // Cleared so that a later status change cannot end the thread a second time.
    shuttingDown_ = false;
    QThread::currentThread()->quit();
    // Qt still carries out deferred deletions as a thread finishes, so the worker and its effects
    // go on their own thread.
    deleteLater();
}

}  // namespace klotzfall::sound
