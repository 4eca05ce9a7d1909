// The retries of a store's writes that wait for another copy to let go: a timer on the event loop
// that makes an attempt soon, then twice as late each time up to kLongestRetryMs, until one
// succeeds. The registry's store asks for it through its hooks; the INI file's WriteQueue times its
// own the same way.
#pragma once

#include <functional>

#include <QTimer>

namespace klotzfall::settings {

class RetryTimer final {
public:
    // attempt answers whether nothing is left to retry; it runs on the event loop of the thread that
    // made the timer.
    explicit RetryTimer(std::function<bool()> attempt);
    RetryTimer(const RetryTimer&) = delete;
    RetryTimer& operator=(const RetryTimer&) = delete;

    // Makes sure an attempt is due; one already due stays as it is.
    void request();
    bool isDue() const { return timer_.isActive(); }

    static constexpr int kFirstRetryMs = 5;
    static constexpr int kLongestRetryMs = 50;

private:
    void schedule();

    std::function<bool()> attempt_;
    QTimer timer_;
    int nextRetryMs_ = kFirstRetryMs;
};

}  // namespace klotzfall::settings
