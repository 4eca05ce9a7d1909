/*
 * Reads and decodes the effects on the caller's thread, then hands them with a new PulseAudio main
 * loop to a worker that runs in a thread of its own. After that the two sides meet at the mailbox:
 * plays, stops and the final quit are posted there, and the destructor waits there for the
 * worker's close. The list of names stays on the caller's side, so has() needs no lock.
 */
#include "sound/PulseEffectBackend.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include <QFile>

#include "logging/Logging.h"
#include "sound/WaveFile.h"

namespace klotzfall::sound {

namespace {

// Far longer than the sound thread takes to close its connection, which waits on nothing.
constexpr std::chrono::milliseconds kStopWait{1000};

std::atomic<bool> threadLeftBehind{false};

std::optional<Effect> readEffect(std::string_view name, const QString& folder)
{
    QFile file(folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".wav"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logging::lcKlotzfall) << "sound: no file" << file.fileName();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<WaveFile> wave = readWaveFile(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (!wave) {
        qCWarning(logging::lcKlotzfall) << "sound: not a PCM WAVE file" << file.fileName();
        return std::nullopt;
    }
    Effect effect{std::string(name), {}, wave->samples};
    // readWaveFile lets through 8 and 16 bits alone, so whatever is not 8 here is signed 16-bit
    // little-endian.
    effect.sampleFormat.format = wave->bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    effect.sampleFormat.rate = wave->sampleRate;
    effect.sampleFormat.channels = static_cast<std::uint8_t>(wave->channels);
    return effect;
}

}  // namespace

PulseEffectBackend::PulseEffectBackend(std::span<const std::string_view> names, const QString& folder,
                                       std::shared_ptr<EffectStates> states, ServerTiming timing)
    : states_(std::move(states))
{
    std::vector<Effect> effects;
    for (const std::string_view name : names) {
        if (std::optional<Effect> effect = readEffect(name, folder)) {
            // Noted only once the file has decoded, so has() is true just for effects handed to
            // the worker.
            names_.emplace_back(name);
            effects.push_back(std::move(*effect));
        }
    }
    // Made here, so that a request can wake the loop from the moment this returns.
    pa_mainloop* loop = pa_mainloop_new();
    mailbox_ = std::make_shared<EffectMailbox>(loop);
    if (loop == nullptr) {
        qCWarning(logging::lcKlotzfall) << "sound: cannot make the sound thread's main loop; the game is silent";
        // With no names left has() refuses every effect, and as no thread was started the
        // destructor returns at once.
        names_.clear();
        return;
    }
    // The closure owns the worker, which therefore lives as long as the thread, even after a
    // detach has let this object go.
    thread_ =
        std::thread([worker = std::make_shared<EffectWorker>(std::move(effects), loop, mailbox_, states_, timing)] {
            // Linux allows 15 characters and the terminator; this name has exactly 15, and a
            // longer one would be refused.
            pthread_setname_np(pthread_self(), "klotzfall sound");
            worker->run();
        });
}

PulseEffectBackend::~PulseEffectBackend()
{
    if (!thread_.joinable()) return;
    mailbox_->post({EffectMailbox::Kind::Quit, {}});
    if (mailbox_->waitClosed(kStopWait)) {
        // std::thread has no join with a time limit, so the bounded wait comes first.
        thread_.join();
        return;
    }
    qCWarning(logging::lcKlotzfall) << "sound: the sound thread did not end; it is left behind";
    threadLeftBehind = true;
    // Destroying a std::thread that is still joinable would terminate the process.
    thread_.detach();
}

bool PulseEffectBackend::has(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

void PulseEffectBackend::play(std::string_view name) { mailbox_->post({EffectMailbox::Kind::Play, std::string(name)}); }

void PulseEffectBackend::stop(std::string_view name) { mailbox_->post({EffectMailbox::Kind::Stop, std::string(name)}); }

bool soundThreadLeftBehind() { return threadLeftBehind; }

}  // namespace klotzfall::sound
