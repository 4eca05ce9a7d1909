// The settings in the Windows registry, where the game has always kept them on Windows: below
// HKEY_CURRENT_USER\Software\Orvane\Klotzfall one key per setting (Tileset, Best, Zoom, ...), its
// text in the key's default value as REG_SZ; a group's keys one level down (Controls\Drop,
// Scores\1). Writes that compare or merge run under the named mutex Local\Klotzfall.Settings,
// which every copy of the game takes, and wait in memory while another copy holds it. The kept
// game lies in %APPDATA%\Orvane, reached through the file-system unit under the same mutex.
// Std and Win32 only: built and tested without Qt; traces and retries go through hooks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "settings/Store.h"
#include "settings/WaitingWrites.h"

namespace klotzfall::settings {

// Where the store keeps what it keeps; tests give each case a place of its own.
struct RegistryPlace {
    std::wstring root = L"Software\\Orvane\\Klotzfall";  // below HKEY_CURRENT_USER
    std::wstring mutexName = L"Local\\Klotzfall.Settings";
    // The folder of the kept game; empty: %APPDATA%\Orvane.
    std::string filesFolder;
};

struct RegistryHooks {
    // One line for the log: what failed and what the store does instead.
    std::function<void(const std::string& message)> warn;
    // A write now waits in memory: writeQueued(0) is to be called again soon, and again while it
    // answers false, from the event loop.
    std::function<void()> retryLater;
};

class RegistryStore final : public Store {
public:
    explicit RegistryStore(RegistryHooks hooks, RegistryPlace place = {});
    // Writes what is still queued, waiting up to kExitWaitMs for another copy to let go; what
    // cannot be written then is given up with a warning.
    ~RegistryStore() override;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // A default value that is not REG_SZ counts as absent, with a warning, and so does one longer
    // than kMaxTextChars; a text ends at its first NUL. A queued write of the key reads as written.
    std::optional<std::int32_t> readSetting(std::string_view key) override;
    // The texts of the group's subkeys, sorted by name; one whose default value is no text is left
    // out with a warning, one with no default value silently.
    GroupEntries readGroup(std::string_view group) override;
    std::map<std::string, std::string> readTexts(std::string_view group) override;
    std::optional<std::string> readText(std::string_view key) override;
    // Made at once when the mutex can be had within kLockTryMs; otherwise queued for the retries.
    void writeSetting(std::string_view key, std::string_view text) override;
    WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                const std::function<bool(std::optional<std::int32_t>)>& replaces) override;
    // Subkeys transform leaves out are removed with everything below them. The registry keeps no
    // pending file: a write still waiting at exit is given up with a warning, pendingLine unused.
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform,
                              std::string_view pendingLine) override;
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform)
    {
        return writeGroupIf(group, transform, {});
    }
    bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work) override;
    LockedRun withLockQuietly(int waitMs, const std::function<void(const std::string& folder)>& work) override;
    int exitWaitMs() override { return kExitWaitMs; }
    PendingAdded addPending(const PendingWrites&) override { return {}; }
    std::string pendingFileName() const override { return {}; }

    // Waits up to waitMs for the mutex and writes what is queued; answers whether nothing is left.
    bool writeQueued(int waitMs);
    bool hasQueued() const { return !waiting_.isEmpty(); }

    static constexpr int kExitWaitMs = 2000;
    // Enough for another copy's write of a millisecond or two, well inside a frame.
    static constexpr int kLockTryMs = 4;
    // Far beyond any text the game stores; a longer value is damage, not a setting.
    static constexpr std::size_t kMaxTextChars = 32 * 1024;
    // Far beyond the rows of any group; the rest of a larger group is left out.
    static constexpr std::size_t kMaxGroupKeys = 1024;

private:
    enum class LockTry { Taken, Busy, Unavailable };
    class Hold;

    void warn(const std::string& message) const;
    LockTry takeLock(int waitMs);
    void releaseLock();
    std::optional<std::int32_t> readStored(std::string_view key);
    GroupEntries readStoredGroup(std::string_view group);
    bool writeText(std::string_view key, std::string_view text);
    bool writeGroup(std::string_view group, const GroupEntries& entries);
    WriteOutcome writeUnderLock(std::string_view name, const std::function<bool()>& wantedNow,
                                const std::function<bool()>& wantedAsRead, const std::function<bool()>& write,
                                const std::function<WaitingWrite()>& queued);
    void writeQueuedLocked();

    RegistryHooks hooks_;
    RegistryPlace place_;
    void* mutex_ = nullptr;  // the mutex's HANDLE; null while it cannot be made
    WaitingWrites waiting_;
};

}  // namespace klotzfall::settings
