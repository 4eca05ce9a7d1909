// The writes the settings file could not take yet because another writer held its lock: one per
// key, the latest winning, and a timer on the event loop that asks for another try, soon at first
// and then every 50 ms, until the store has written them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QTimer>

#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

struct QueuedWrite {
    std::string key;  // a group's write: the group's name and a slash
    std::string text;
    // Asked again, under the lock, against the file as it is when the write is finally made.
    std::function<bool(std::optional<std::int32_t>)> replaces;
    // A group's write instead: run, under the lock, on the group as it is then.
    GroupTransform transform;
    // For a group's write: the pending file's lines that make it again in a later run, should it
    // still wait at exit (PendingWrites.h), one for each write it stands for.
    std::vector<std::string> pendingLines;
};

class WriteQueue final {
public:
    // retry runs on the event loop of the thread that made the queue.
    explicit WriteQueue(std::function<void()> retry);
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Keeps write in place of any kept for its key and makes sure a retry is due; answers whether
    // the key was not waiting yet. A group's write runs after the one kept for the group, so that
    // neither is lost, and both go last, after every write kept meanwhile.
    bool keep(QueuedWrite write);
    // The write waiting for key, or null.
    const QueuedWrite* find(std::string_view key) const;
    bool isEmpty() const { return writes_.empty(); }
    // Hands every waiting write over and stops the retries.
    std::vector<QueuedWrite> takeAll();
    // Asks for the next try, each one later than the last, up to kLongestRetryMs.
    void retryLater();

    static constexpr int kFirstRetryMs = 5;
    static constexpr int kLongestRetryMs = 50;

private:
    std::vector<QueuedWrite> writes_;
    QTimer timer_;
    int nextRetryMs_ = kFirstRetryMs;
};

}  // namespace klotzfall::settings
