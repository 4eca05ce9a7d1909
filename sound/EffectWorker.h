// The sound thread of PulseEffectBackend: it alone talks to the sound server, through a PulseAudio
// main loop of its own, so that a server that is missing, slow or never answers holds up that
// thread alone. The game thread only posts requests to it and reads what it reports.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

namespace klotzfall::sound {

// One effect as the server is sent it: its sample format and every sample, decoded once.
struct Effect {
    std::string name;
    pa_sample_spec sampleFormat{};
    std::vector<std::uint8_t> samples;
};

// How long the sound thread waits for a server, and how soon it asks again after one failed.
struct ServerTiming {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds retryAfter{10000};
};

enum class ServerState { Connecting, Ready, Unavailable };

// What the sound thread reports, read by the game thread and by tests.
class EffectStates {
public:
    bool isPlaying(std::string_view name) const;
    ServerState server() const;
    // How many times the thread has given up on a server: none there, no answer, or gone.
    int serverFailures() const;
    void setPlaying(const std::string& name, bool playing);
    void setServer(ServerState state);

private:
    mutable std::mutex mutex_;
    std::map<std::string, bool, std::less<>> playing_;
    ServerState server_ = ServerState::Connecting;
    int failures_ = 0;
};

// The requests the game thread posts, and the wake-up of the sound thread's main loop. Shared, so
// that a post after the thread has ended finds no loop instead of a freed one.
class EffectMailbox {
public:
    enum class Kind { Play, Stop, Quit };
    struct Request {
        Kind kind;
        std::string name;
    };

    explicit EffectMailbox(pa_mainloop* loop) : loop_(loop) {}

    void post(Request request);
    std::deque<Request> take();
    // Called by the sound thread as it ends: later posts are dropped.
    void close();
    // Waits up to timeout for the sound thread to have ended; false if it has not.
    bool waitClosed(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable closed_;
    pa_mainloop* loop_;  // null once closed
    std::deque<Request> requests_;
};

class EffectWorker {
public:
    EffectWorker(std::vector<Effect> effects, pa_mainloop* loop, std::shared_ptr<EffectMailbox> mailbox,
                 std::shared_ptr<EffectStates> states, ServerTiming timing);
    ~EffectWorker();

    EffectWorker(const EffectWorker&) = delete;
    EffectWorker& operator=(const EffectWorker&) = delete;

    // The sound thread's whole life: connects, carries out the posted requests in their order and
    // returns after a Quit, having closed the mailbox and freed the main loop.
    void run();

private:
    void connect();
    void dropContext();
    void dropStream();
    void play(const Effect& effect);
    void stop(const std::string& name);
    void startStream(const Effect& effect);
    const Effect* find(const std::string& name) const;
    void fail(const char* what);

    static void onContextState(pa_context* context, void* self);
    static void onConnectTimeout(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    std::vector<Effect> effects_;
    pa_mainloop* loop_;
    std::shared_ptr<EffectMailbox> mailbox_;
    std::shared_ptr<EffectStates> states_;
    const ServerTiming timing_;

    pa_context* context_ = nullptr;
    pa_time_event* connectTimer_ = nullptr;
    bool contextDead_ = false;  // dropped by the loop, not inside the library's own callback
    std::chrono::steady_clock::time_point lastAttempt_{};
    const Effect* pending_ = nullptr;  // asked for while connecting
    pa_stream* stream_ = nullptr;      // the one effect playing
    const Effect* streaming_ = nullptr;
};

}  // namespace klotzfall::sound
