#include "settings/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include "logging/Logging.h"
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

qint64 modifiedMs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

// QSettings trusts what it parsed while a file's size and modification time, in milliseconds, look
// unchanged; a write of the same size within the same millisecond moves the time on by one.
void keepDistinguishable(const QString& path, const struct stat& before)
{
    struct stat after {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &after) != 0) return;
    if (after.st_size != before.st_size || modifiedMs(after) != modifiedMs(before)) return;
    timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    times[1].tv_nsec += 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_nsec -= 1000000000;
        ++times[1].tv_sec;
    }
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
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

// Up to one byte past the size cap of a regular file, or nothing when it cannot be read.
// O_NONBLOCK: should a FIFO have taken the file's place since the check, open does not wait.
std::optional<QByteArray> readSettingsBytes(const QString& target)
{
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        QByteArray read(kMaxSettingsFileBytes + 1, Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        while (got < read.size()) {
            const ssize_t n = ::read(fd, read.data() + got, static_cast<std::size_t>(read.size() - got));
            if (n < 0 && errno == EINTR) continue;
            // Part of a file is no file: a write from it would lose the rest.
            failed = n < 0;
            if (n <= 0) break;
            got += n;
        }
        read.truncate(got);
        if (!failed) bytes = std::move(read);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

SettingsStore::SettingsStore() : path_(settingsFilePath()) {}

SettingsStore::~SettingsStore() = default;

std::optional<std::int32_t> SettingsStore::readSetting(std::string_view key)
{
    // Checked before every read: a FIFO would block the open, a huge file stall the parse.
    const SettingsFileCheck check = checkSettingsFile(path_);
    if (check.kind != SettingsFileCheck::Regular) return std::nullopt;
    // Parsed afresh from the bytes each time rather than through QSettings' cache: that cache trusts
    // a file whose size and modification time look unchanged, and another copy's write of the same
    // size within the file system's clock tick looks exactly so.
    const std::optional<QByteArray> bytes = readSettingsBytes(check.target);
    if (!bytes || bytes->size() > kMaxSettingsFileBytes) return std::nullopt;
    const QVariant value = parsePlainIni(*bytes).value(storedKeyName(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    // No character past the capacity is converted: each one becomes at least one byte.
    const std::size_t capacity = settingCapacity(key);
    const QByteArray text = value.toString().left(static_cast<qsizetype>(capacity)).toUtf8();
    return parseSettingText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), capacity);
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
        qCWarning(logging::lcKlotzfall) << "settings:" << path_ << "is not a regular file - not written:" << name;
        return;
    }
    QByteArray previous;
    if (check.kind == SettingsFileCheck::Regular) {
        std::optional<QByteArray> bytes = readSettingsBytes(check.target);
        if (!bytes) {
            qCWarning(logging::lcKlotzfall) << "settings: cannot read" << path_ << "- not written:" << name;
            return;
        }
        previous = std::move(*bytes);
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

    // The new file is written under a name of its own and renamed over the old one, so that a
    // reader sees either the whole old file or the whole new one, and a failed write changes nothing.
    QTemporaryFile copy(check.target + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush()) {
        qCWarning(logging::lcKlotzfall) << "settings: cannot write beside" << path_ << "-" << copy.errorString();
        return;
    }
    copy.close();
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(check.target).constData()) != 0) {
        qCWarning(logging::lcKlotzfall) << "settings: writing" << name << "to" << path_ << "failed";
        return;
    }
    copy.setAutoRemove(false);
    if (check.kind == SettingsFileCheck::Regular) keepDistinguishable(check.target, check.status);
}

}  // namespace klotzfall::settings
