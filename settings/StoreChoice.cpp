// The one place that decides which store the game keeps its settings in.
#include <memory>

#include "settings/SettingsStore.h"
#include "settings/Store.h"

#ifdef _WIN32
#include <algorithm>
#include <string>

#include <QString>
#include <QTimer>

#include "logging/Logging.h"
#include "settings/RegistryStore.h"
#include "settings/WriteQueue.h"
#endif

namespace klotzfall::settings {

#ifdef _WIN32
namespace {

// The registry's store with what it leaves to its owner: its traces go to the log, and a write
// queued while another copy holds the mutex is tried again from the event loop, soon at first and
// then every 50 ms, as the INI file's queue does.
class RetriedRegistryStore final : public Store {
public:
    RetriedRegistryStore()
        : store_(RegistryHooks{[](const std::string& message) {
                                   qCWarning(logging::lcKlotzfall).noquote() << QString::fromStdString(message);
                               },
                               [this] { retryLater(); }})
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (store_.writeQueued(0))
                nextRetryMs_ = WriteQueue::kFirstRetryMs;
            else
                retryLater();
        });
    }

    std::optional<std::int32_t> readSetting(std::string_view key) override { return store_.readSetting(key); }
    GroupEntries readGroup(std::string_view group) override { return store_.readGroup(group); }
    std::map<std::string, std::string> readTexts(std::string_view group) override { return store_.readTexts(group); }
    void writeSetting(std::string_view key, std::string_view text) override { store_.writeSetting(key, text); }
    WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                const std::function<bool(std::optional<std::int32_t>)>& replaces) override
    {
        return store_.writeSettingIf(key, text, replaces);
    }
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform) override
    {
        return store_.writeGroupIf(group, transform);
    }
    bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work) override
    {
        return store_.withLock(waitMs, work);
    }

private:
    void retryLater()
    {
        if (timer_.isActive()) return;
        timer_.start(nextRetryMs_);
        nextRetryMs_ = std::min(2 * nextRetryMs_, WriteQueue::kLongestRetryMs);
    }

    // Declared first, so that it is gone last: its exit writes what is queued with no timer left.
    RegistryStore store_;
    QTimer timer_;
    int nextRetryMs_ = WriteQueue::kFirstRetryMs;
};

}  // namespace
#endif

std::unique_ptr<Store> makeSettingsStore()
{
#ifdef _WIN32
    return std::make_unique<RetriedRegistryStore>();
#else
    return std::make_unique<SettingsStore>();
#endif
}

}  // namespace klotzfall::settings
