#include "sound/WinEffectBackend.h"

// mmsystem.h needs windows.h's types before it.
#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QFile>

#include "logging/Logging.h"
#include "sound/WavePadding.h"

namespace klotzfall::sound {

namespace {

// Long enough for a sound system that answers, however slowly it stops its effect.
constexpr auto kStopWait = std::chrono::milliseconds(1000);

// Enough for wine's sound server to play out what it was handed (see WavePadding.h).
constexpr std::uint32_t kTrailingSilenceMs = 1000;

std::atomic<bool> threadLeftBehind{false};

}  // namespace

struct WinEffectBackend::Shared {
    enum class Kind { Play, Stop, Quit };
    struct Request {
        Kind kind;
        std::string name;
    };

    // Whole WAVE files by name, never changed once the thread runs: the player reads the bytes of
    // the effect playing for as long as it plays.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> effects;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> requests;
    bool ended = false;

    void post(Request request)
    {
        {
            const std::lock_guard lock(mutex);
            requests.push_back(std::move(request));
        }
        wake.notify_all();
    }

    // The sound thread's whole life: carries out the requests in their order until a Quit.
    void run()
    {
        std::string playing;  // the effect last started; it may have ended by now
        for (bool quit = false; !quit;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return !requests.empty(); });
            const Request request = std::move(requests.front());
            requests.pop_front();
            lock.unlock();
            switch (request.kind) {
            case Kind::Play: {
                const std::vector<std::uint8_t>& bytes = effects.find(request.name)->second;
                // Asynchronous: the call returns as the effect starts, in place of any other.
                if (PlaySoundW(reinterpret_cast<LPCWSTR>(bytes.data()), nullptr,
                               SND_MEMORY | SND_ASYNC | SND_NODEFAULT)) {
                    playing = request.name;
                } else {
                    qCWarning(logging::lcKlotzfall) << "sound: the system cannot play" << request.name.c_str();
                    playing.clear();
                }
                break;
            }
            case Kind::Stop:
                if (request.name == playing) PlaySoundW(nullptr, nullptr, 0);
                break;
            case Kind::Quit:
                // The bytes go with this object: nothing may play from them after it.
                PlaySoundW(nullptr, nullptr, 0);
                quit = true;
                break;
            }
        }
        const std::lock_guard lock(mutex);
        ended = true;
        wake.notify_all();
    }
};

WinEffectBackend::WinEffectBackend(std::span<const std::string_view> names, const QString& folder)
    : shared_(std::make_shared<Shared>())
{
    for (const std::string_view name : names) {
        const QString path = folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".wav");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(logging::lcKlotzfall) << "sound: no file" << path;
            continue;
        }
        const QByteArray bytes = file.readAll();
        auto padded = withTrailingSilence(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())),
            kTrailingSilenceMs);
        if (!padded) {
            qCWarning(logging::lcKlotzfall) << "sound: not a PCM WAVE file" << path;
            continue;
        }
        shared_->effects.emplace(std::string(name), std::move(*padded));
    }
    // Detached from the start; the shared state, not this object, is what it lives on.
    std::thread([shared = shared_] { shared->run(); }).detach();
}

WinEffectBackend::~WinEffectBackend()
{
    shared_->post({Shared::Kind::Quit, {}});
    std::unique_lock lock(shared_->mutex);
    if (!shared_->wake.wait_for(lock, kStopWait, [this] { return shared_->ended; })) {
        qCWarning(logging::lcKlotzfall) << "sound: the sound system did not answer; its thread is left behind";
        threadLeftBehind = true;
    }
}

bool WinEffectBackend::has(std::string_view name) const { return shared_->effects.contains(name); }

void WinEffectBackend::play(std::string_view name)
{
    if (has(name)) shared_->post({Shared::Kind::Play, std::string(name)});
}

void WinEffectBackend::stop(std::string_view name) { shared_->post({Shared::Kind::Stop, std::string(name)}); }

bool winSoundThreadLeftBehind() { return threadLeftBehind; }

}  // namespace klotzfall::sound
