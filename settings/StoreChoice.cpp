// The one place that decides which store the game keeps its settings in.
#include <memory>

#include "settings/SettingsStore.h"
#include "settings/Store.h"

#ifdef _WIN32
#include <string>

#include <QString>

#include "logging/Logging.h"
#include "settings/RegistryStore.h"
#include "settings/RetryTimer.h"
#endif

namespace klotzfall::settings {

#ifdef _WIN32
namespace {

// The registry's store with what it leaves to its owner: its traces go to the log, and a write
// queued while another copy holds the mutex is tried again from the event loop.
class RetriedRegistryStore final : public Store {
public:
    RetriedRegistryStore()
        : store_(RegistryHooks{[](const std::string& message) {
                                   qCWarning(logging::lcKlotzfall).noquote() << QString::fromStdString(message);
                               },
                               [this] { retry_.request(); }}),
          retry_([this] { return store_.writeQueued(0); })
    {}

    std::optional<std::int32_t> readSetting(std::string_view key) override { return store_.readSetting(key); }
    GroupEntries readGroup(std::string_view group) override { return store_.readGroup(group); }
    std::map<std::string, std::string> readTexts(std::string_view group) override { return store_.readTexts(group); }
    std::optional<std::string> readText(std::string_view key) override { return store_.readText(key); }
    void writeSetting(std::string_view key, std::string_view text) override { store_.writeSetting(key, text); }
    WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                const std::function<bool(std::optional<std::int32_t>)>& replaces) override
    {
        return store_.writeSettingIf(key, text, replaces);
    }
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform,
                              std::string_view pendingLine) override
    {
        return store_.writeGroupIf(group, transform, pendingLine);
    }
    bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work) override
    {
        return store_.withLock(waitMs, work);
    }
    LockedRun withLockQuietly(int waitMs, const std::function<void(const std::string& folder)>& work) override
    {
        return store_.withLockQuietly(waitMs, work);
    }
    int exitWaitMs() override { return store_.exitWaitMs(); }
    PendingAdded addPending(const PendingWrites& writes) override { return store_.addPending(writes); }
    std::string pendingFileName() const override { return store_.pendingFileName(); }

private:
    // Declared first, so that it goes last: its end writes what still waits, with no timer left.
    RegistryStore store_;
    RetryTimer retry_;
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
