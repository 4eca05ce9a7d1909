/*
 * Queues writes by key and paces their retries with a single-shot timer. keep() arms it, its
 * timeout calls the retry given at construction, and it fires again only after another keep() or
 * retryLater(). takeAll() empties the queue and resets the pace.
 */
#include "settings/WriteQueue.h"

#include <algorithm>
#include <utility>

namespace klotzfall::settings {

WriteQueue::WriteQueue(std::function<void()> retry)
{
    timer_.setSingleShot(true);
    // With the timer as context object too, the connection ends with the queue.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(retry));
}

bool WriteQueue::keep(QueuedWrite write)
{
    const auto same = std::find_if(writes_.begin(), writes_.end(),
                                   [&write](const QueuedWrite& kept) { return kept.key == write.key; });
    const bool isNew = same == writes_.end();
    if (isNew) {
        writes_.push_back(std::move(write));
    } else if (write.transform && same->transform) {
        write.transform = [first = std::move(same->transform),
                           then = std::move(write.transform)](const GroupEntries& entries) {
            const std::optional<GroupEntries> made = first(entries);
            const std::optional<GroupEntries> after = then(made ? *made : entries);
            return after ? after : made;
        };
        // The earlier write's lines go first, matching the order in which the joined transform
        // runs.
        write.pendingLines.insert(write.pendingLines.begin(), same->pendingLines.begin(), same->pendingLines.end());
        // Last, after the writes kept since the first: a row of the table may follow the best it
        // stored, which must be on disk before it.
        writes_.erase(same);
        writes_.push_back(std::move(write));
    } else {
        *same = std::move(write);
    }
    // A running timer is left alone, since restarting it would put off the retry already due.
    if (!timer_.isActive()) retryLater();
    return isNew;
}

const QueuedWrite* WriteQueue::find(std::string_view key) const
{
    const auto kept =
        std::find_if(writes_.begin(), writes_.end(), [&key](const QueuedWrite& write) { return write.key == key; });
    return kept == writes_.end() ? nullptr : &*kept;
}

std::vector<QueuedWrite> WriteQueue::takeAll()
{
    timer_.stop();
    nextRetryMs_ = kFirstRetryMs;
    return std::exchange(writes_, {});
}

void WriteQueue::retryLater()
{
    timer_.start(nextRetryMs_);
    // The waits run 5, 10, 20, 40 and then 50 ms, where doubling to 80 meets the cap.
    nextRetryMs_ = std::min(2 * nextRetryMs_, kLongestRetryMs);
}

}  // namespace klotzfall::settings
