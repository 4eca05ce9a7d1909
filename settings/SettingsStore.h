// The per-user settings store on QSettings: organization "Orvane", application "Klotzfall",
// native format, user scope. On Linux that is the INI file ~/.config/Orvane/Klotzfall.conf with
// one entry per key; on Windows one registry key per setting below
// HKEY_CURRENT_USER\Software\Orvane\Klotzfall, the text in the key's default value.
#pragma once

#include <memory>

#include "settings/SettingsAccess.h"

class QSettings;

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

    // A value that is not a text (a list, a byte array, a serialized variant, a registry number)
    // counts as absent.
    std::optional<std::int32_t> ReadSetting(std::string_view key) override;
    // Written through at once, atomically (a temporary file renamed over the old one). A write that
    // fails, or that would wait more than two seconds for another writer's lock, leaves the store
    // and what is read from it as they were.
    void WriteSetting(std::string_view key, std::string_view text) override;

private:
    void open();

    std::unique_ptr<QSettings> settings_;
};

}  // namespace klotzfall::settings
