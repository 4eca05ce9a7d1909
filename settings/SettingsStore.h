// The per-user settings store: the INI file <XDG_CONFIG_HOME>/Orvane/Klotzfall.conf (normally
// ~/.config/Orvane/Klotzfall.conf) in QSettings' format, one entry per key. Only the user's own
// file is read: no fallback to an organization-wide file or to the system folders.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>
#include <QString>

#include "settings/SettingsAccess.h"
#include "settings/Store.h"
#include "settings/WriteQueue.h"

namespace klotzfall::settings {

// The names the store is kept under; the application announces itself by the same ones.
inline constexpr char kOrganizationName[] = "Orvane";
inline constexpr char kApplicationName[] = "Klotzfall";

// The pending file beside a settings file: Klotzfall.pending in its folder; empty for none.
std::string pendingFileBeside(const std::string& settingsFile);

class SettingsStore final : public Store {
public:
    // Makes what another copy left in the pending file at its exit, if there is one.
    SettingsStore();
    // Writes what is still queued, within what is left of the exit's wait (exitWaitMs); what
    // cannot be written then goes to the pending file for the next start, or for the copy that
    // holds the lock once it lets go.
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value that is not a text (a list, a byte array, a serialized variant) counts as absent, and
    // so does every key of a file that is not a regular file or is larger than the size cap. A
    // queued write of the key is read as if it were written.
    std::optional<std::int32_t> readSetting(std::string_view key) override;
    // The key's whole text as the file holds it, for messages; none when absent or no text.
    std::optional<std::string> readText(std::string_view key) override;
    // Every text of a group by its key within the group, read as a whole, with no capacity: a list
    // comes back with its parts joined by ", ", anything else that is not text is left out.
    std::map<std::string, std::string> readTexts(std::string_view group) override;
    // Written through at once, atomically (a temporary file renamed over the old one), when the
    // lock can be had within a few milliseconds; otherwise queued and tried again from the event
    // loop. A write that fails leaves the store and what is read from it as they were, and leaves
    // nothing behind for a later write.
    void writeSetting(std::string_view key, std::string_view text) override;
    WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                const std::function<bool(std::optional<std::int32_t>)>& replaces) override;
    // Keys with a value that is not a text come with none; sorted by name.
    GroupEntries readGroup(std::string_view group) override;
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform,
                              std::string_view pendingLine) override;

    // Waits up to waitMs for the lock and writes what is queued; answers whether nothing is left.
    bool writeQueued(int waitMs);
    bool hasQueued() const { return !queue_.isEmpty(); }

    // Runs work while this holds the settings file's lock, the one every write takes, waiting up to
    // waitMs for it and making the folder first; answers whether work ran. What is queued is
    // written first. Work gets the folder the file lies in, as the system spells it. A lock held by
    // another writer is warned about.
    bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work) override;
    LockedRun withLockQuietly(int waitMs, const std::function<void(const std::string& folder)>& work) override;

    // Every wait of the exit together, the kept game's and the queue's, takes at most kExitWaitMs
    // from the first: this answers what is left of it for the settings file's lock, less the share
    // kept for the pending file, and starts the exit's clock at its first call. From then on the
    // pending file is left for the next start.
    int exitWaitMs() override;
    static constexpr int kExitWaitMs = 1000;
    static constexpr int kPendingShareMs = 250;

    // Adds writes to the pending file beside the settings under the pending file's own lock, within
    // what is left of the exit's wait.
    PendingAdded addPending(const PendingWrites& writes) override;
    // The pending file: Klotzfall.pending beside the settings file; empty when there is none.
    std::string pendingFileName() const override;

private:
    // Makes the pending file's writes, if there is one, as this copy's own: at the start and after
    // each of its writes, never at exit.
    void applyPending();
    // The pending file's writes, read and removed under its lock; none when there is none, its
    // lock is busy or it is damaged (then removed with a warning).
    std::optional<PendingWrites> takePending();
    // Waits up to waitMs for the pending file's lock and runs work under it.
    bool withPendingLock(int waitMs, const std::function<void()>& work);

    // The new file's bytes made from the old one's; null, with a warning, when none can be.
    using FileEdit = std::function<QByteArray(QByteArrayView previous)>;

    // The file's bytes as they are on disk; none when it cannot be read, with a warning once per cause.
    std::optional<QByteArray> readStoredBytes();
    // Every key of the file as it is on disk; none when it cannot be read.
    std::optional<QSettings::SettingsMap> readStoredMap();
    // The file's own value of key, without this run's queued writes.
    std::optional<std::int32_t> readStored(std::string_view key);
    GroupEntries readStoredGroup(std::string_view group);
    // Takes the lock and writes when wantedNow, asked under it, says so; queues when the lock is
    // busy and wantedAsRead, asked against this run's reads, says so.
    WriteOutcome writeUnderLock(const QString& name, const std::function<bool()>& wantedNow,
                                const std::function<bool()>& wantedAsRead, const std::function<bool()>& write,
                                const std::function<QueuedWrite()>& queued);
    WriteOutcome writeUnderLockOnce(const QString& name, const std::function<bool()>& wantedNow,
                                    const std::function<bool()>& wantedAsRead, const std::function<bool()>& write,
                                    const std::function<QueuedWrite()>& queued);
    static FileEdit settingEdit(const QString& name, std::string_view text);
    // The edit that turns the group from stored into made.
    static FileEdit groupEdit(const QString& group, const GroupEntries& stored, const GroupEntries& made);
    // Writes every queued write that the file as it is now still calls for; the caller holds the lock.
    void writeQueuedLocked();
    // Replaces the file with what edit makes of it; the caller holds the lock; name is for messages.
    // Answers whether the new file is in place.
    bool writeLocked(const QString& name, const FileEdit& edit);

    // Whether a folder from the configuration folder down may not hold the files (folderStatus);
    // says why once.
    bool foldersRefused() const;

    // The top of the folders judged, the file and its folder as the system spells them, and the
    // file as messages show it.
    std::string configHome_;
    std::string fileName_;
    std::string folder_;
    QString path_;
    WriteQueue queue_;
    std::optional<std::chrono::steady_clock::time_point> exitStarted_;
    bool applyingPending_ = false;
};

}  // namespace klotzfall::settings
