// The per-user settings store: the INI file <XDG_CONFIG_HOME>/Orvane/Klotzfall.conf (normally
// ~/.config/Orvane/Klotzfall.conf) in QSettings' format, one entry per key. Only the user's own
// file is read: no fallback to an organization-wide file or to the system folders.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>
#include <QString>

#include "settings/SettingsAccess.h"
#include "settings/WriteQueue.h"

namespace klotzfall::settings {

// The names the store is kept under; the application announces itself by the same ones.
inline constexpr char kOrganizationName[] = "Orvane";
inline constexpr char kApplicationName[] = "Klotzfall";

class SettingsStore final : public SettingsReader, public SettingsWriter {
public:
    SettingsStore();
    // Writes what is still queued, waiting up to kExitWaitMs for another writer to let go; what
    // cannot be written then is given up with a warning.
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value that is not a text (a list, a byte array, a serialized variant) counts as absent, and
    // so does every key of a file that is not a regular file or is larger than the size cap. A
    // queued write of the key is read as if it were written.
    std::optional<std::int32_t> readSetting(std::string_view key) override;
    // The key's whole text as the file holds it, for messages; none when absent or no text.
    std::optional<std::string> readText(std::string_view key);
    // Every text of a group by its key within the group, read as a whole, with no capacity: a list
    // comes back with its parts joined by ", ", anything else that is not text is left out.
    std::map<std::string, std::string> readTexts(std::string_view group);
    // Written through at once, atomically (a temporary file renamed over the old one), when the
    // lock can be had within a few milliseconds; otherwise queued and tried again from the event
    // loop. A write that fails leaves the store and what is read from it as they were, and leaves
    // nothing behind for a later write.
    void writeSetting(std::string_view key, std::string_view text) override;
    WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                const std::function<bool(std::optional<std::int32_t>)>& replaces) override;
    // Keys with a value that is not a text come with none; sorted by name.
    GroupEntries readGroup(std::string_view group) override;
    WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform) override;

    // Waits up to waitMs for the lock and writes what is queued; answers whether nothing is left.
    bool writeQueued(int waitMs);
    bool hasQueued() const { return !queue_.isEmpty(); }

    // Runs work while this holds the settings file's lock, the one every write takes, waiting up to
    // waitMs for it and making the folder first; answers whether work ran. What is queued is
    // written first. Work gets the folder the file lies in, as the system spells it.
    bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work);

    static constexpr int kExitWaitMs = 2000;

private:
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
    static FileEdit settingEdit(const QString& name, std::string_view text);
    // The edit that turns the group from stored into made.
    static FileEdit groupEdit(const QString& group, const GroupEntries& stored, const GroupEntries& made);
    // Writes every queued write that the file as it is now still calls for; the caller holds the lock.
    void writeQueuedLocked();
    // Replaces the file with what edit makes of it; the caller holds the lock; name is for messages.
    // Answers whether the new file is in place.
    bool writeLocked(const QString& name, const FileEdit& edit);

    // The file as the system spells it, and as messages show it.
    std::string fileName_;
    QString path_;
    WriteQueue queue_;
};

}  // namespace klotzfall::settings
