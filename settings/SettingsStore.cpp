#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace klotzfall::settings {

namespace {

QString storedKeyName(std::string_view key)
{
    QString name = QString::fromUtf8(key);
#ifdef Q_OS_WIN
    // QSettings names a registry key's unnamed value "Default"; the layout keeps one key per setting.
    name += QStringLiteral("/Default");
#endif
    return name;
}

// QSettings waits for its lock file without a time limit. A lock left by a dead writer of this
// machine goes at once, but one it cannot read (a writer killed between creating and filling it)
// or one from another host (a shared home folder) only once it is 30 s old, and one that cannot be
// removed (a folder of that name) never; the game would hang meanwhile. A write holds the lock for
// milliseconds, so a lock a second old is taken as stale.
constexpr int kStaleLockMs = 1000;
constexpr int kLockWaitMs = 2000;

// Whether QSettings will get its lock promptly. A write that would have to wait longer is
// given up like any write that fails.
bool lockIsObtainable(const QString& settingsFile)
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath)) return true;
    QLockFile probe(lockPath);
    probe.setStaleLockTime(kStaleLockMs);
    return probe.tryLock(kLockWaitMs);
}

}  // namespace

SettingsStore::SettingsStore() { open(); }

SettingsStore::~SettingsStore() = default;

void SettingsStore::open()
{
    settings_ =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QString::fromLatin1(kOrganizationName), QString::fromLatin1(kApplicationName));
}

std::optional<std::int32_t> SettingsStore::ReadSetting(std::string_view key)
{
    // Another running copy may have written since; the best score in particular is read afresh.
    settings_->sync();
    const QVariant value = settings_->value(storedKeyName(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    // No character past the capacity is converted: each one becomes at least one byte.
    const std::size_t capacity = settingCapacity(key);
    const QByteArray text = value.toString().left(static_cast<qsizetype>(capacity)).toUtf8();
    return parseSettingText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), capacity);
}

void SettingsStore::WriteSetting(std::string_view key, std::string_view text)
{
    // A fresh object: QSettings keeps an error status for the object's whole life, so only a
    // fresh one tells whether this write reached the disk.
    open();
    if (!lockIsObtainable(settings_->fileName())) return;
    const QString name = storedKeyName(key);
    const QVariant previous = settings_->value(name);

    settings_->setValue(name, QString::fromUtf8(text));
    settings_->sync();
    // A damaged file reports FormatError, which QSettings never overwrites with a later error; such
    // a write usually succeeds, as it rewrites the file cleanly. Only AccessError means the file
    // could not be replaced.
    if (settings_->status() != QSettings::AccessError) return;

    // The unsaved value stays in QSettings' per-file cache, shared by every object on the file:
    // later reads would see it and the next successful sync would write it after all. Put the
    // stored state back so the cache agrees with the disk.
    if (previous.isValid())
        settings_->setValue(name, previous);
    else
        settings_->remove(name);
    open();
}

}  // namespace klotzfall::settings
