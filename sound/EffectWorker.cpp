#include "sound/EffectWorker.h"

#include <algorithm>
#include <utility>

#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>

#include "logging/Logging.h"
#include "sound/ServerAddress.h"

namespace klotzfall::sound {

namespace {

constexpr std::uint32_t kServerDefault = static_cast<std::uint32_t>(-1);
constexpr pa_usec_t kTargetLatencyUs = 20000;

}  // namespace

bool EffectStates::isPlaying(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    const auto it = playing_.find(name);
    return it != playing_.end() && it->second;
}

ServerState EffectStates::server() const
{
    const std::lock_guard lock(mutex_);
    return server_;
}

int EffectStates::serverFailures() const
{
    const std::lock_guard lock(mutex_);
    return failures_;
}

void EffectStates::setPlaying(const std::string& name, bool playing)
{
    const std::lock_guard lock(mutex_);
    playing_[name] = playing;
}

void EffectStates::setServer(ServerState state)
{
    const std::lock_guard lock(mutex_);
    if (state == ServerState::Unavailable && server_ != ServerState::Unavailable) ++failures_;
    server_ = state;
}

void EffectMailbox::post(Request request)
{
    const std::lock_guard lock(mutex_);
    if (loop_ == nullptr) return;
    requests_.push_back(std::move(request));
    // Interrupts the loop's poll from any thread; a wake-up before the poll is kept until it.
    pa_mainloop_wakeup(loop_);
}

std::deque<EffectMailbox::Request> EffectMailbox::take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

void EffectMailbox::close()
{
    {
        const std::lock_guard lock(mutex_);
        loop_ = nullptr;
    }
    closed_.notify_all();
}

bool EffectMailbox::waitClosed(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return closed_.wait_for(lock, timeout, [this] { return loop_ == nullptr; });
}

EffectWorker::EffectWorker(std::vector<Effect> effects, pa_mainloop* loop, std::shared_ptr<EffectMailbox> mailbox,
                           std::shared_ptr<EffectStates> states, ServerTiming timing)
    : effects_(std::move(effects)),
      loop_(loop),
      mailbox_(std::move(mailbox)),
      states_(std::move(states)),
      timing_(timing)
{}

EffectWorker::~EffectWorker()
{
    dropContext();
    if (loop_ != nullptr) pa_mainloop_free(loop_);
}

void EffectWorker::run()
{
    connect();
    for (bool quit = false; !quit;) {
        if (contextDead_) dropContext();
        for (const EffectMailbox::Request& request : mailbox_->take()) {
            if (request.kind == EffectMailbox::Kind::Quit) {
                quit = true;
                break;
            }
            if (const Effect* effect = find(request.name)) {
                if (request.kind == EffectMailbox::Kind::Play)
                    play(*effect);
                else
                    stop(request.name);
            }
        }
        if (quit) break;
        // Sleeps until the server or the game thread has something for this thread.
        if (pa_mainloop_iterate(loop_, 1, nullptr) < 0) break;
    }
    // Nothing here waits on the server: a disconnect only closes the socket.
    dropContext();
    mailbox_->close();
    pa_mainloop_free(loop_);
    loop_ = nullptr;
}

const Effect* EffectWorker::find(const std::string& name) const
{
    for (const Effect& effect : effects_)
        if (effect.name == name) return &effect;
    return nullptr;
}

void EffectWorker::connect()
{
    lastAttempt_ = std::chrono::steady_clock::now();
    states_->setServer(ServerState::Connecting);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Klotzfall");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "klotzfall");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), "Klotzfall", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) {
        fail("cannot make a connection");
        return;
    }
    pa_context_set_state_callback(context_, onContextState, this);
    const std::string address = serverAddress();
    // A server the game started would outlive it and play for no one else.
    if (pa_context_connect(context_, address.empty() ? nullptr : address.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) <
        0) {
        fail("cannot connect to the sound server");
        return;
    }
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(timing_.connectTimeout);
    connectTimer_ = pa_context_rttime_new(context_, pa_rtclock_now() + static_cast<pa_usec_t>(timeout.count()),
                                          onConnectTimeout, this);
}

void EffectWorker::fail(const char* what)
{
    const int error = context_ != nullptr ? pa_context_errno(context_) : PA_ERR_INTERNAL;
    qCWarning(logging::lcKlotzfall) << "sound:" << what << "-" << pa_strerror(error) << "- silent until the next try";
    // The effect has ended with its server: said before the server is said gone, so that whoever
    // sees the server gone sees nothing playing.
    dropStream();
    states_->setServer(ServerState::Unavailable);
    contextDead_ = true;
    pending_ = nullptr;
}

void EffectWorker::dropContext()
{
    dropStream();
    contextDead_ = false;
    if (context_ == nullptr) return;
    if (connectTimer_ != nullptr) {
        pa_mainloop_get_api(loop_)->time_free(connectTimer_);
        connectTimer_ = nullptr;
    }
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void EffectWorker::dropStream()
{
    if (stream_ == nullptr) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    // Ends the effect at the server at once, however much of it is still queued there.
    if (pa_stream_get_state(stream_) == PA_STREAM_READY || pa_stream_get_state(stream_) == PA_STREAM_CREATING)
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    states_->setPlaying(streaming_->name, false);
    streaming_ = nullptr;
}

void EffectWorker::play(const Effect& effect)
{
    if (context_ == nullptr) {
        // Asks again only now and then, so that a missing server costs a failed connect per
        // retry interval, not one per effect.
        if (std::chrono::steady_clock::now() - lastAttempt_ < timing_.retryAfter) return;
        connect();
    }
    if (contextDead_) return;
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) {
        pending_ = &effect;
        return;
    }
    startStream(effect);
}

void EffectWorker::stop(const std::string& name)
{
    if (pending_ != nullptr && pending_->name == name) pending_ = nullptr;
    if (streaming_ != nullptr && streaming_->name == name) dropStream();
}

void EffectWorker::startStream(const Effect& effect)
{
    dropStream();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context_, effect.name.c_str(), &effect.sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (stream_ == nullptr) {
        qCWarning(logging::lcKlotzfall) << "sound: cannot make a stream for" << effect.name.c_str() << "-"
                                        << pa_strerror(pa_context_errno(context_));
        return;
    }
    streaming_ = &effect;
    states_->setPlaying(effect.name, true);
    pa_stream_set_state_callback(stream_, onStreamState, this);
    // The whole effect goes in one write and starts at once; the short target latency makes an idle
    // sink wake for it now instead of at the end of the long sleep it takes with nothing to play.
    const auto bytes = static_cast<std::uint32_t>(
        std::min(effect.samples.size(), pa_usec_to_bytes(kTargetLatencyUs, &effect.sampleFormat)));
    const pa_buffer_attr buffer{kServerDefault, bytes, bytes, kServerDefault, kServerDefault};
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        qCWarning(logging::lcKlotzfall) << "sound: cannot play" << effect.name.c_str() << "-"
                                        << pa_strerror(pa_context_errno(context_));
        dropStream();
    }
}

void EffectWorker::onContextState(pa_context* context, void* self)
{
    auto* worker = static_cast<EffectWorker*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (worker->connectTimer_ != nullptr) {
            pa_mainloop_get_api(worker->loop_)->time_free(worker->connectTimer_);
            worker->connectTimer_ = nullptr;
        }
        worker->states_->setServer(ServerState::Ready);
        if (const Effect* pending = std::exchange(worker->pending_, nullptr)) worker->startStream(*pending);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: worker->fail("the sound server is gone or cannot be reached"); break;
    default: break;
    }
}

void EffectWorker::onConnectTimeout(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto* worker = static_cast<EffectWorker*>(self);
    api->time_free(event);
    worker->connectTimer_ = nullptr;
    if (worker->context_ != nullptr && pa_context_get_state(worker->context_) != PA_CONTEXT_READY)
        worker->fail("the sound server did not answer in time");
}

void EffectWorker::onStreamState(pa_stream* stream, void* self)
{
    auto* worker = static_cast<EffectWorker*>(self);
    if (stream != worker->stream_) return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        const Effect& effect = *worker->streaming_;
        // Copied into the library's pool, so the effect stays ours to reuse.
        if (pa_stream_write(stream, effect.samples.data(), effect.samples.size(), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            qCWarning(logging::lcKlotzfall) << "sound: cannot send" << effect.name.c_str() << "-"
                                            << pa_strerror(pa_context_errno(worker->context_));
            worker->dropStream();
            return;
        }
        // All of it is there: it starts now, whatever the server made of the asked-for buffer.
        if (pa_operation* trigger = pa_stream_trigger(stream, nullptr, nullptr)) pa_operation_unref(trigger);
        // Drained, the effect has been played to its end and its stream can go.
        if (pa_operation* drain = pa_stream_drain(stream, onDrained, worker)) pa_operation_unref(drain);
        break;
    }
    case PA_STREAM_FAILED:
        qCWarning(logging::lcKlotzfall) << "sound: the stream of" << worker->streaming_->name.c_str() << "failed -"
                                        << pa_strerror(pa_context_errno(worker->context_));
        worker->dropStream();
        break;
    case PA_STREAM_TERMINATED: worker->dropStream(); break;
    default: break;
    }
}

void EffectWorker::onDrained(pa_stream* stream, int, void* self)
{
    auto* worker = static_cast<EffectWorker*>(self);
    if (stream == worker->stream_) worker->dropStream();
}

}  // namespace klotzfall::sound
