// The per-user settings store: the INI file <XDG_CONFIG_HOME>/Orvane/Klotzfall.conf (normally
// ~/.config/Orvane/Klotzfall.conf) in QSettings' format, one entry per key. Only the user's own
// file is read: no fallback to an organization-wide file or to the system folders.
#pragma once

#include <QSettings>
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

// The names the store is kept under; the application announces itself by the same ones.
inline constexpr char kOrganizationName[] = "Orvane";
inline constexpr char kApplicationName[] = "Klotzfall";

class SettingsStore final : public SettingsReader, public SettingsWriter {
public:
    SettingsStore();
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value that is not a text (a list, a byte array, a serialized variant) counts as absent, and
    // so does every key of a file that is not a regular file or is larger than the size cap.
    std::optional<std::int32_t> readSetting(std::string_view key) override;
    // Every text of a group by its key within the group, read as a whole, with no capacity: a list
    // comes back with its parts joined by ", ", anything else that is not text is left out.
    std::map<std::string, std::string> readTexts(std::string_view group);
    // Written through at once, atomically (a temporary file renamed over the old one). A write that
    // fails, or that would wait more than two seconds for another writer's lock, leaves the store
    // and what is read from it as they were, and leaves nothing behind for a later write.
    void writeSetting(std::string_view key, std::string_view text) override;
    bool writeSettingIf(std::string_view key, std::string_view text,
                        const std::function<bool(std::optional<std::int32_t>)>& replaces) override;

private:
    // Every key of the file as its reader reads it; none when the file cannot be read.
    std::optional<QSettings::SettingsMap> readAll();
    // Replaces the file with a copy that holds the new text; the caller holds the lock.
    void writeLocked(const QString& name, std::string_view text);

    QString path_;
};

}  // namespace klotzfall::settings
