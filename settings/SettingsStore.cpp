#include "settings/SettingsStore.h"

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include "logging/Logging.h"
#include "settings/FileSystem.h"
#include "settings/PlainIni.h"
#include "settings/SettingsFile.h"

namespace klotzfall::settings {

namespace {

QString storedKeyName(std::string_view key) { return QString::fromUtf8(key); }

// QLockFile waits without a time limit. A lock left by a dead writer of this machine goes at once,
// but one it cannot read (a writer killed between creating and filling it) or one from another
// host (a shared home folder) only once it is 30 s old, and one that cannot be removed (a folder of
// that name) never; the game would hang meanwhile. A write holds the lock for milliseconds, so a
// lock a second old is taken as stale.
constexpr int kStaleLockMs = 1000;
constexpr int kLockWaitMs = 2000;

constexpr std::int64_t kNsPerMs = 1000000;

// QSettings trusts what it parsed while a file's size and modification time, in milliseconds, look
// unchanged; a write of the same size within the same millisecond moves the time on by one.
void keepDistinguishable(const QString& path, const PathStatus& before)
{
    const PathStatus after = pathStatus(fileSystemName(path));
    if (after.kind != PathStatus::Regular || after.size != before.size ||
        after.modifiedNs / kNsPerMs != before.modifiedNs / kNsPerMs)
        return;
    const FileResult moved = setModifiedTime(fileSystemName(path), before.modifiedNs + kNsPerMs);
    if (!moved.done)
        qCWarning(logging::lcKlotzfall) << "settings: cannot move on the time of" << path << "-" << moved.error.c_str();
}

// QLockFile's own wait sleeps 100 ms, then twice as long each time: against another copy that takes
// the lock again at once after each write, it finds the lock free only by luck and gives up within
// the two seconds. Short pauses of varying length give both copies their turn.
bool takeLock(QLockFile& lock)
{
    static std::minstd_rand jitter(static_cast<unsigned>(QCoreApplication::applicationPid()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMs);
    for (;;) {
        if (lock.tryLock(0)) return true;
        if (lock.error() != QLockFile::LockFailedError || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500 + jitter() % 2000));
    }
}

// Up to one byte past the size cap of a regular file, so that a file grown past it shows.
FileRead readSettingsBytes(const QString& target)
{
    return readAtMost(fileSystemName(target), static_cast<std::size_t>(kMaxSettingsFileBytes) + 1);
}

}  // namespace

SettingsStore::SettingsStore() : path_(settingsFilePath()) {}

SettingsStore::~SettingsStore() = default;

std::optional<std::int32_t> SettingsStore::readSetting(std::string_view key)
{
    const std::optional<QSettings::SettingsMap> all = readAll();
    if (!all) return std::nullopt;
    const QVariant value = all->value(storedKeyName(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    // No character past the capacity is converted: each one becomes at least one byte.
    const std::size_t capacity = settingCapacity(key);
    const QByteArray text = value.toString().left(static_cast<qsizetype>(capacity)).toUtf8();
    return parseSettingText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), capacity);
}

std::map<std::string, std::string> SettingsStore::readTexts(std::string_view group)
{
    std::map<std::string, std::string> texts;
    const std::optional<QSettings::SettingsMap> all = readAll();
    if (!all) return texts;
    const QString prefix = storedKeyName(group) + u'/';
    for (auto entry = all->lowerBound(prefix); entry != all->end() && entry.key().startsWith(prefix); ++entry) {
        // A hand-written "N, Ctrl+N" is a list to the INI reader; its parts are the text's.
        const QString text = entry->typeId() == QMetaType::QStringList
                                 ? entry->toStringList().join(QStringLiteral(", "))
                                 : entry->toString();
        texts.emplace(entry.key().sliced(prefix.size()).toStdString(), text.toStdString());
    }
    return texts;
}

std::optional<QSettings::SettingsMap> SettingsStore::readAll()
{
    // Checked before every read: a FIFO would block the open, a huge file stall the parse.
    const SettingsFileCheck check = checkSettingsFile(path_);
    if (check.kind != SettingsFileCheck::Regular) {
        if (!check.status.error.empty())
            qCWarning(logging::lcKlotzfall) << "settings: cannot look at" << path_ << "-" << check.status.error.c_str();
        return std::nullopt;
    }
    // Parsed afresh from the bytes each time rather than through QSettings' cache: that cache trusts
    // a file whose size and modification time look unchanged, and another copy's write of the same
    // size within the file system's clock tick looks exactly so.
    const FileRead read = readSettingsBytes(check.target);
    if (!read.done) {
        qCWarning(logging::lcKlotzfall) << "settings: cannot read" << path_ << "-" << read.error.c_str();
        return std::nullopt;
    }
    if (read.bytes.size() > static_cast<std::size_t>(kMaxSettingsFileBytes)) return std::nullopt;
    const QByteArrayView bytes(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    return parsePlainIni(bytes);
}

void SettingsStore::writeSetting(std::string_view key, std::string_view text)
{
    writeSettingIf(key, text, [](std::optional<std::int32_t>) { return true; });
}

bool SettingsStore::writeSettingIf(std::string_view key, std::string_view text,
                                   const std::function<bool(std::optional<std::int32_t>)>& replaces)
{
    QDir().mkpath(QFileInfo(path_).path());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!takeLock(lock)) {
        qCWarning(logging::lcKlotzfall) << "settings: no lock on" << path_ << "- not written:" << storedKeyName(key);
        return replaces(readSetting(key));
    }
    if (!replaces(readSetting(key))) return false;
    writeLocked(storedKeyName(key), text);
    return true;
}

void SettingsStore::writeLocked(const QString& name, std::string_view text)
{
    const SettingsFileCheck check = checkSettingsFile(path_);
    if (check.kind == SettingsFileCheck::Refused) {
        qCWarning(logging::lcKlotzfall) << "settings:" << path_ << "is not a regular file - not written:" << name
                                        << check.status.error.c_str();
        return;
    }
    QByteArray previous;
    if (check.kind == SettingsFileCheck::Regular) {
        const FileRead read = readSettingsBytes(check.target);
        if (!read.done) {
            qCWarning(logging::lcKlotzfall)
                << "settings: cannot read" << path_ << "- not written:" << name << "-" << read.error.c_str();
            return;
        }
        previous = QByteArray::fromStdString(read.bytes);
    } else if (check.kind == SettingsFileCheck::Oversized) {
        qCWarning(logging::lcKlotzfall) << "settings:" << path_ << "is too large to be settings; it starts afresh";
    }

    // A file grown past the cap since the check is damaged: it starts afresh like an oversized one.
    if (previous.size() > kMaxSettingsFileBytes) previous.clear();
    const qsizetype slash = name.indexOf(u'/');
    const QByteArray contents = withSetting(previous, QStringView(name).first(std::max<qsizetype>(slash, 0)),
                                            QStringView(name).sliced(slash + 1),
                                            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (contents.isNull()) return;  // withSetting has said why
    // The reader refuses a file past the cap, so such a write would lose every key in it.
    if (contents.size() > kMaxSettingsFileBytes) {
        qCWarning(logging::lcKlotzfall) << "settings: writing" << name << "would take" << path_ << "past"
                                        << kMaxSettingsFileBytes << "bytes - not written";
        return;
    }

    // A reader sees either the whole old file or the whole new one, and a failed write changes nothing.
    const FileResult written =
        writeReplacing(fileSystemName(check.target),
                       std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (!written.done) {
        qCWarning(logging::lcKlotzfall) << "settings: writing" << name << "to" << path_ << "failed -"
                                        << written.error.c_str();
        return;
    }
    if (check.kind == SettingsFileCheck::Regular) keepDistinguishable(check.target, check.status);
}

}  // namespace klotzfall::settings
