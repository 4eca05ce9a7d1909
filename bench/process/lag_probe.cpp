// Measures the lag a player feels, from outside the program: a key pressed through XTEST until the
// X server reports damage on the program's window (the DAMAGE extension), and, for a drop, until
// the landing's sound reaches a PulseAudio sink's monitor. Prints a line per press:
//   key <keysym name> <ms or "none">
//   sound <ms or "none">              (after each Space, with --monitor)
//
//   klotzfall_lag_probe [--monitor=<source>] WINDOW CYCLES KEY...
//
// The figure is the first damage after the press: what the player sees change first. Presses
// come at a spread of moments (a fixed pseudo-random pause of 0 to 50 ms before each), so that a
// window that shows a key's effect at its next 50 ms tick is met at every phase of that tick, as
// a player meets it. KEY names are X keysym names (Left, Up, space).
// With --monitor the source (e.g. "klotzfall_null.monitor" on PULSE_SERVER's server) is recorded
// throughout; the sound's time is that of its first loud sample. A null sink renders on its own
// clock but hands its monitor the samples in bursts, so a sample's time is not its fragment's
// arrival: it is the sample's place in the continuous recording, from the recording's start as
// the least delayed of all fragments shows it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <pulse/simple.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Far beyond a tick: a press that changed nothing on the screen by then counts as "none".
constexpr double kDamageWaitMs = 300;
constexpr double kBetweenMs = 150;
constexpr double kTickMs = 50;
constexpr double kSoundWaitMs = 1000;
// Longer than the drop's sound: a sound cut off by the next has no quiet before it to be told by.
constexpr double kAfterSoundMs = 500;
constexpr double kRecorderSettleMs = 1000;
constexpr std::uint32_t kRate = 44100;
// Small fragments, so that a fragment's arrival says when its samples were played.
constexpr std::uint32_t kFragmentFrames = 64;
constexpr int kLoud = 300;

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

void sleepMs(double ms)
{
    const timespec pause{static_cast<time_t>(ms / 1000),
                         static_cast<long>((ms - double(long(ms / 1000)) * 1000) * 1e6)};
    nanosleep(&pause, nullptr);
}

// Waits up to timeoutMs for a damage event on the display; the time it arrived, or a negative.
double waitForDamage(Display* display, int damageEvent, Damage damage, double timeoutMs)
{
    const double deadline = nowMs() + timeoutMs;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                const double at = nowMs();
                XDamageSubtract(display, damage, None, None);
                XFlush(display);
                return at;
            }
        }
        const double left = deadline - nowMs();
        if (left <= 0) return -1;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

// Drops every damage reported so far.
void settle(Display* display, Damage damage)
{
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// The monitor, recorded in a thread of its own: the time of the first loud sample after a moment.
class Recorder {
public:
    explicit Recorder(const char* source)
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, kRate, 1};
        const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), 0, 0, 0, kFragmentFrames * 2};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "klotzfall lag probe", PA_STREAM_RECORD, source, "monitor", &sampleFormat,
                                nullptr, &buffer, &error);
        if (stream_ == nullptr) {
            std::fprintf(stderr, "lag probe: cannot record %s\n", source);
            return;
        }
        thread_ = std::thread([this] { record(); });
    }
    ~Recorder()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (stream_ != nullptr) pa_simple_free(stream_);
    }
    bool ok() const { return stream_ != nullptr; }

    // The first loud sample at or after fromMs, waiting up to kSoundWaitMs for it; negative if none.
    double firstLoudAfter(double fromMs)
    {
        const double deadline = nowMs() + kSoundWaitMs;
        while (nowMs() < deadline) {
            {
                const std::lock_guard lock(mutex_);
                for (const std::uint64_t frame : loud_) {
                    const double at = start_ + double(frame) * 1000.0 / kRate;
                    if (at >= fromMs) return at;
                }
            }
            sleepMs(2);
        }
        return -1;
    }

private:
    void record()
    {
        std::int16_t samples[kFragmentFrames];
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, samples, sizeof samples, &error) < 0) return;
            const double arrived = nowMs();
            frames_ += kFragmentFrames;
            {
                const std::lock_guard lock(mutex_);
                start_ = std::min(start_, arrived - double(frames_) * 1000.0 / kRate);
            }
            bool wasLoud = loudNow_;
            for (std::uint32_t i = 0; i < kFragmentFrames; ++i) {
                const bool loud = std::abs(samples[i]) > kLoud;
                if (loud && !wasLoud) {
                    const std::lock_guard lock(mutex_);
                    loud_.push_back(frames_ - kFragmentFrames + i);
                }
                if (loud)
                    quietFrames_ = 0;
                else if (++quietFrames_ > kRate / 50)
                    wasLoud = false;  // 20 ms of quiet ends a sound
                if (loud) wasLoud = true;
            }
            loudNow_ = wasLoud;
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::uint64_t> loud_;  // the first frame of each sound
    std::uint64_t frames_ = 0;
    double start_ = 1e300;  // when frame 0 was rendered, by the least delayed fragment
    bool loudNow_ = false;
    std::uint32_t quietFrames_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const char* monitor = nullptr;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--monitor=", 10) == 0; ++arg) monitor = argv[arg] + 10;
    if (argc - arg < 3) {
        std::fprintf(stderr, "usage: klotzfall_lag_probe [--monitor=<source>] WINDOW CYCLES KEY...\n");
        return 2;
    }
    const Window window = std::strtoul(argv[arg], nullptr, 0);
    const int cycles = std::atoi(argv[arg + 1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "lag probe: no display with DAMAGE and XTEST\n");
        return 1;
    }
    std::vector<std::pair<std::string, KeyCode>> keys;
    for (int i = arg + 2; i < argc; ++i) {
        const KeySym sym = XStringToKeysym(argv[i]);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (code == 0) {
            std::fprintf(stderr, "lag probe: no key %s\n", argv[i]);
            return 2;
        }
        keys.emplace_back(argv[i], code);
    }
    Recorder* recorder = nullptr;
    if (monitor != nullptr) {
        recorder = new Recorder(monitor);
        if (!recorder->ok()) return 1;
        // The recording's first fragments come in a burst; the least delayed of them comes after.
        sleepMs(kRecorderSettleMs);
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    std::uint32_t seed = 12345;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const auto& [name, code] : keys) {
            seed = seed * 1664525u + 1013904223u;
            sleepMs(kTickMs * double(seed >> 8) / double(1u << 24));
            settle(display, damage);
            const double pressed = nowMs();
            XTestFakeKeyEvent(display, code, True, 0);
            XTestFakeKeyEvent(display, code, False, 0);
            XFlush(display);
            const double drawn = waitForDamage(display, damageEvent, damage, kDamageWaitMs);
            if (drawn >= 0)
                std::printf("key %s %.3f\n", name.c_str(), drawn - pressed);
            else
                std::printf("key %s none\n", name.c_str());
            if (recorder != nullptr && name == "space") {
                const double heard = recorder->firstLoudAfter(pressed);
                if (heard >= 0)
                    std::printf("sound %.3f\n", heard - pressed);
                else
                    std::printf("sound none\n");
                sleepMs(kAfterSoundMs);
            }
            std::fflush(stdout);
            sleepMs(kBetweenMs);
        }
    }
    XDamageDestroy(display, damage);
    delete recorder;
    XCloseDisplay(display);
    return 0;
}
