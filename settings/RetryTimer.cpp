/*
 * Runs attempt_ from a single-shot timer that is started again after each failure and stays idle
 * after a success.
 */
#include "settings/RetryTimer.h"

#include <algorithm>
#include <utility>

namespace klotzfall::settings {

RetryTimer::RetryTimer(std::function<bool()> attempt) : attempt_(std::move(attempt))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (attempt_())
            nextRetryMs_ = kFirstRetryMs;
        else
            schedule();
    });
}

void RetryTimer::request()
{
    if (!timer_.isActive()) schedule();
}

void RetryTimer::schedule()
{
    timer_.start(nextRetryMs_);
    // The waits are 5, 10, 20, 40, then 50 ms.
    nextRetryMs_ = std::min(2 * nextRetryMs_, kLongestRetryMs);
}

}  // namespace klotzfall::settings
