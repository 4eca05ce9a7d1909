#include "settings/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <random>
#include <thread>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include "catalogue/Choices.h"
#include "logging/Logging.h"
#include "settings/FailureCauses.h"
#include "settings/FileSystem.h"
#include "settings/GameSettings.h"
#include "settings/KeptGameStore.h"
#include "settings/PlainIni.h"
#include "settings/QuotedText.h"
#include "settings/ScoreStore.h"
#include "settings/SettingsFile.h"

namespace klotzfall::settings {

namespace {

QString storedKeyName(std::string_view key) { return QString::fromUtf8(key); }

// A group's write waits in the queue under its name and a slash, which no key of its own ends in.
std::string groupQueueKey(std::string_view group) { return std::string(group) + '/'; }

// QLockFile waits without a time limit. A lock left by a dead writer of this machine goes at once,
// but one it cannot read (a writer killed between creating and filling it) or one from another
// host (a shared home folder) only once it is 30 s old, and one that cannot be removed (a folder of
// that name) never; the game would hang meanwhile. A write holds the lock for milliseconds, so a
// lock half a second old is taken as stale: well inside the exit's wait, so that an exit still
// writes past a lock a killed writer left. A live holder on this machine keeps it all the same
// (QLockFile removes no file another process holds its native lock on).
constexpr int kStaleLockMs = 500;
// How long a write tries for the lock before it is queued: enough for another copy's write of a
// millisecond or two, and well inside a frame, since every write runs on the UI thread.
constexpr int kLockTryMs = 4;

constexpr std::int64_t kNsPerMs = 1000000;

// About what QLockFile writes into its file: the process id, the program's name and the host's.
constexpr std::size_t kLockFileBytes = 64;

// QSettings trusts what it parsed while a file's size and modification time, in milliseconds, look
// unchanged; a write of the same size within the same millisecond moves the time on by one.
void keepDistinguishable(const std::string& path, const PathStatus& before)
{
    const PathStatus after = pathStatus(path);
    if (after.kind != PathStatus::Regular || after.size != before.size ||
        after.modifiedNs / kNsPerMs != before.modifiedNs / kNsPerMs)
        return;
    const FileResult moved = setModifiedTime(path, before.modifiedNs + kNsPerMs);
    if (!moved.done)
        qCWarning(logging::lcKlotzfall) << "settings: cannot move on the time of" << fromFileSystemName(path) << "-"
                                        << moved.error.c_str();
}

enum class LockTry { Taken, Busy, Unavailable };

// QLockFile's own wait sleeps 100 ms, then twice as long each time: against another copy that takes
// the lock again at once after each write, it finds the lock free only by luck. Short pauses of
// varying length give both copies their turn. Busy: another writer holds it (or a folder stands in
// its place); Unavailable: it cannot be made at all (no folder, no right to write there).
LockTry takeLock(QLockFile& lock, int waitMs)
{
    static std::minstd_rand jitter(static_cast<unsigned>(QCoreApplication::applicationPid()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (lock.tryLock(0)) return LockTry::Taken;
        if (lock.error() != QLockFile::LockFailedError) return LockTry::Unavailable;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return LockTry::Busy;
        const auto pause = std::chrono::microseconds(500 + jitter() % 2000);
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

// As root, Qt's lock file is root's when made; it goes to the store's user like every file the
// store makes, so that a lock a killed root run leaves behind is the user's to take.
LockTry takeStoreLock(QLockFile& lock, int waitMs, const std::string& lockFile)
{
    const LockTry taken = takeLock(lock, waitMs);
    if (taken != LockTry::Taken) return taken;
    if (const FileResult given = giveToStoreUser(lockFile); !given.done && isNewFailureCause(given.error))
        qCWarning(logging::lcKlotzfall) << "settings: cannot give the lock file" << fromFileSystemName(lockFile)
                                        << "to the store's user -" << given.error.c_str();
    return taken;
}

// Up to one byte past the size cap of a regular file, so that a file grown past it shows.
FileRead readSettingsBytes(const std::string& target)
{
    return readAtMost(target, static_cast<std::size_t>(kMaxSettingsFileBytes) + 1);
}

// A file's or folder's name as the once-told lines show it: whole, in quotes, with the control
// characters a folder's name may hold escaped (such lines are not quoted by QDebug).
QString shownName(const std::string& name)
{
    return QString::fromStdString(quotedText(name, std::numeric_limits<std::size_t>::max()));
}

// The file-system unit's reasons name the paths they concern, so they are shown the same way.
QString shownReason(const std::string& reason) { return shownName(reason); }

// Each cause once per run (FailureCauses.h); the first line says that the rest are not told.
void warnOnce(const std::string& cause, const QString& what)
{
    if (isNewFailureCause(cause))
        qCWarning(logging::lcKlotzfall).noquote() << what << "(each cause is told once per run)";
}

// Another copy holding the lock is no fault; anything else is, and QLockFile does not say which,
// so a write of a lock file's size beside the file finds it out. key: what is not written, if any.
void warnNoLock(const QLockFile& lock, const std::string& fileName, const QString& path, const QString& key)
{
    if (lock.error() == QLockFile::LockFailedError) {
        qCWarning(logging::lcKlotzfall) << "settings: no lock on" << path << "- not written:" << key;
        return;
    }
    const FileResult trial = tryWriteBeside(fileName, std::string(kLockFileBytes, '\n'));
    if (trial.done) {
        if (key.isEmpty())
            qCWarning(logging::lcKlotzfall) << "settings: no lock on" << path << "- QLockFile error" << lock.error();
        else
            qCWarning(logging::lcKlotzfall)
                << "settings: no lock on" << path << "- QLockFile error" << lock.error() << "- not written:" << key;
        return;
    }
    const QString notWritten = key.isEmpty() ? QString() : QStringLiteral(" - not written: ") + key;
    warnOnce(trial.reason, QStringLiteral("settings: cannot make the lock file %1 - %2%3")
                               .arg(shownName(fileName + ".lock"), QString::fromStdString(trial.error), notWritten));
}

// Says once that the file is a link that is not followed, and why.
void warnUnfollowed(const std::string& fileName, const PathStatus& status)
{
    warnOnce(status.error, QStringLiteral("settings: %1 is a link that is not followed, so it is neither read nor "
                                          "written - %2")
                               .arg(shownName(fileName), shownReason(status.error)));
}

}  // namespace

SettingsStore::SettingsStore()
    : configHome_(configHomeName()),
      fileName_(settingsFileIn(configHome_)),
      folder_(fileName_.substr(0, fileName_.empty() ? 0 : fileName_.rfind('/'))),
      path_(fromFileSystemName(fileName_)),
      queue_([this] {
          if (!writeQueued(0)) queue_.retryLater();
      })
{
    applyPending();
}

SettingsStore::~SettingsStore()
{
    if (writeQueued(exitWaitMs())) return;
    // What still waits goes to the pending file, each write as its kind is made again later: the
    // best compares again, any other key's text is written as it stands.
    PendingWrites pending;
    QStringList lost;
    for (const QueuedWrite& write : queue_.takeAll()) {
        if (write.transform) {
            if (write.pendingLines.empty()) lost << storedKeyName(write.key);
            pending.scores.insert(pending.scores.end(), write.pendingLines.begin(), write.pendingLines.end());
        } else if (write.text.find_first_of("\r\n") != std::string::npos) {
            lost << storedKeyName(write.key);
        } else if (write.key == game::kBestKey) {
            pending.best = parseSettingText(write.text, kBestCapacity);
        } else {
            pending.settings.emplace_back(write.key, write.text);
        }
    }
    if (!pending.isEmpty()) {
        if (addPending(pending).written)
            qCWarning(logging::lcKlotzfall).noquote()
                << QStringLiteral(
                       "settings: %1 is locked by another writer at exit - what waits is kept in %2 for the "
                       "next start, or for that writer once it lets go")
                       .arg(path_, fromFileSystemName(pendingFileName()));
        else
            lost << QStringLiteral("the rest of what waits");
    }
    for (const QString& key : lost)
        qCWarning(logging::lcKlotzfall) << "settings: no lock on" << path_ << "within" << kExitWaitMs
                                        << "ms at exit - not written:" << key;
}

int SettingsStore::exitWaitMs()
{
    const auto now = std::chrono::steady_clock::now();
    if (!exitStarted_) exitStarted_ = now;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(now - *exitStarted_).count();
    return static_cast<int>(std::max<std::int64_t>(0, kExitWaitMs - kPendingShareMs - spent));
}

std::string pendingFileBeside(const std::string& settingsFile)
{
    if (settingsFile.empty()) return {};
    return settingsFile.substr(0, settingsFile.rfind('/')) + '/' + kApplicationName + ".pending";
}

std::string SettingsStore::pendingFileName() const { return pendingFileBeside(fileName_); }

bool SettingsStore::withPendingLock(int waitMs, const std::function<void()>& work)
{
    const Utf8Name lockName(pendingFileName() + ".lock");
    QLockFile lock(QString::fromStdString(lockName.name()));
    lock.setStaleLockTime(kStaleLockMs);
    if (takeStoreLock(lock, waitMs, pendingFileName() + ".lock") != LockTry::Taken) return false;
    work();
    return true;
}

SettingsStore::PendingAdded SettingsStore::addPending(const PendingWrites& writes)
{
    PendingAdded added;
    if (fileName_.empty() || foldersRefused()) return added;
    const std::string name = pendingFileName();
    const QString shown = fromFileSystemName(name);
    if (const FileResult made = makeFolders(folder_); !made.done) {
        warnOnce(made.reason, QStringLiteral("settings: cannot make the folder %1 - %2")
                                  .arg(shownName(folder_), QString::fromStdString(made.error)));
        return added;
    }
    // Within the exit's second, however much of it the settings file's lock took.
    int waitMs = kLockTryMs;
    if (exitStarted_) {
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *exitStarted_);
        waitMs = static_cast<int>(std::max<std::int64_t>(0, kExitWaitMs - spent.count()));
    }
    const bool locked = withPendingLock(waitMs, [&] {
        PendingWrites merged;
        const PathStatus status = pathStatus(name);
        if (status.kind == PathStatus::Other || status.kind == PathStatus::ForeignLink) {
            qCWarning(logging::lcKlotzfall) << "settings:" << shown << "is no regular file of the user's -"
                                            << qUtf8Printable(shownReason(status.error)) << "- nothing is kept in it";
            return;
        }
        if (status.kind == PathStatus::Regular) {
            const FileRead read = readAtMost(status.target, kMaxPendingBytes + 1);
            std::string problem = read.error;
            std::optional<PendingWrites> before;
            if (read.done) before = parsePendingWrites(read.bytes, problem);
            if (before)
                merged = std::move(*before);
            else
                qCWarning(logging::lcKlotzfall).noquote()
                    << QStringLiteral("settings: %1 cannot be read - %2 - it starts afresh")
                           .arg(shownName(name), QString::fromStdString(problem));
        }
        added.keptGameGaveWay = !mergePendingWrites(merged, writes);
        const std::string text = formatPendingWrites(merged);
        if (text.size() > kMaxPendingBytes) {
            qCWarning(logging::lcKlotzfall)
                << "settings: writing" << shown << "would take it past" << kMaxPendingBytes << "bytes - not written";
            return;
        }
        const FileResult written = writeReplacing(status.kind == PathStatus::Regular ? status.target : name, text);
        if (!written.done)
            warnOnce(written.reason, QStringLiteral("settings: writing %1 failed - %2")
                                         .arg(shownName(name), QString::fromStdString(written.error)));
        added.written = written.done;
    });
    if (!locked) qCWarning(logging::lcKlotzfall) << "settings: no lock on" << shown << "within" << waitMs << "ms";
    return added;
}

std::optional<PendingWrites> SettingsStore::takePending()
{
    const std::string name = pendingFileName();
    std::optional<PendingWrites> writes;
    withPendingLock(kLockTryMs, [&] {
        const PathStatus status = pathStatus(name);
        if (status.kind == PathStatus::Absent) return;
        if (status.kind != PathStatus::Regular) {
            warnOnce("pending " + status.error, QStringLiteral("settings: %1 is no regular file of the user's - %2 - "
                                                               "left as it is")
                                                    .arg(shownName(name), shownReason(status.error)));
            return;
        }
        const FileRead read = readAtMost(status.target, kMaxPendingBytes + 1);
        std::string problem = read.error;
        if (read.done) writes = parsePendingWrites(read.bytes, problem);
        // Removed before its writes are made: were it left, every later write would make them again.
        if (const FileResult removed = removeFile(name); !removed.done) {
            warnOnce(removed.reason, QStringLiteral("settings: cannot remove %1 - %2 - what it holds is not written")
                                         .arg(shownName(name), QString::fromStdString(removed.error)));
            writes.reset();
            return;
        }
        if (!writes)
            qCWarning(logging::lcKlotzfall).noquote()
                << QStringLiteral("settings: %1 dropped - %2").arg(shownName(name), QString::fromStdString(problem));
    });
    return writes;
}

void SettingsStore::applyPending()
{
    if (applyingPending_ || exitStarted_ || fileName_.empty()) return;
    // Looked at after every write: one look at a name that is normally not there.
    if (pathStatus(pendingFileName()).kind == PathStatus::Absent) return;
    applyingPending_ = true;
    // Taken only while the settings file is free: its writes are made at once, not queued again.
    std::optional<PendingWrites> writes;
    const LockedRun run = withLockQuietly(0, [&](const std::string&) { writes = takePending(); });
    if (run == LockedRun::Ran && writes) {
        qCWarning(logging::lcKlotzfall) << "settings: writing what another copy left in"
                                        << fromFileSystemName(pendingFileName()) << "at its exit";
        for (const auto& [key, text] : writes->settings) writeSetting(key, text);
        // The best before the rows: a row above the best is no game's.
        if (writes->best) storeBestScore(*writes->best, *this);
        const std::int64_t now = QDateTime::currentSecsSinceEpoch();
        for (const std::string& line : writes->scores) {
            if (line == pendingScoresCleared()) {
                clearScores(*this);
                continue;
            }
            std::string why;
            const std::string_view text = std::string_view(line).substr(std::min(line.find(' ') + 1, line.size()));
            if (const std::optional<ScoreRow> row = parseScoreRow(text, now, why))
                recordScore(*row, *this);
            else
                qCWarning(logging::lcKlotzfall)
                    << "settings: a row of" << fromFileSystemName(pendingFileName()) << "is left out -" << why.c_str();
        }
        if (writes->keptGame) placeWaitingKeptGame(*this, *writes->keptGame);
    }
    applyingPending_ = false;
}

std::optional<std::int32_t> SettingsStore::readSetting(std::string_view key)
{
    const std::optional<std::int32_t> stored = readStored(key);
    const QueuedWrite* queued = queue_.find(key);
    if (queued == nullptr || !queued->replaces(stored)) return stored;
    return parseSettingText(queued->text, settingCapacity(key));
}

bool SettingsStore::foldersRefused() const
{
    const FolderStatus folders = folderStatus(configHome_, folder_);
    if (folders.kind != FolderStatus::Refused) return false;
    warnOnce(folders.error, QStringLiteral("settings: the folder %1 may not hold the settings, so nothing there is "
                                           "read or written - %2")
                                .arg(shownName(folder_), shownReason(folders.error)));
    return true;
}

std::optional<QByteArray> SettingsStore::readStoredBytes()
{
    if (fileName_.empty() || foldersRefused()) return std::nullopt;
    // Checked before every read: a FIFO would block the open, a huge file stall the parse.
    const SettingsFileCheck check = checkSettingsFile(fileName_);
    if (check.kind == SettingsFileCheck::Unfollowed) {
        warnUnfollowed(fileName_, check.status);
        return std::nullopt;
    }
    if (check.kind != SettingsFileCheck::Regular) {
        // Every read meets the same cause: a game reads the file at each choice and game over.
        if (!check.status.error.empty())
            warnOnce("look at " + fileName_ + ": " + check.status.error,
                     QStringLiteral("settings: cannot look at %1 - %2 - nothing is read")
                         .arg(shownName(fileName_), shownReason(check.status.error)));
        return std::nullopt;
    }
    // Parsed afresh from the bytes each time rather than through QSettings' cache: that cache trusts
    // a file whose size and modification time look unchanged, and another copy's write of the same
    // size within the file system's clock tick looks exactly so.
    const FileRead read = readSettingsBytes(check.target);
    if (!read.done) {
        warnOnce("read " + fileName_ + ": " + read.error,
                 QStringLiteral("settings: cannot read %1 - %2 - it is neither read nor written")
                     .arg(shownName(fileName_), QString::fromStdString(read.error)));
        return std::nullopt;
    }
    if (read.bytes.size() > static_cast<std::size_t>(kMaxSettingsFileBytes)) return std::nullopt;
    return QByteArray::fromStdString(read.bytes);
}

std::optional<QSettings::SettingsMap> SettingsStore::readStoredMap()
{
    const std::optional<QByteArray> bytes = readStoredBytes();
    if (!bytes) return std::nullopt;
    return parsePlainIni(*bytes);
}

std::optional<std::int32_t> SettingsStore::readStored(std::string_view key)
{
    const std::optional<QSettings::SettingsMap> map = readStoredMap();
    if (!map) return std::nullopt;
    const QVariant value = map->value(storedKeyName(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    // No character past the capacity is converted: each one becomes at least one byte.
    const std::size_t capacity = settingCapacity(key);
    const QByteArray text = value.toString().left(static_cast<qsizetype>(capacity)).toUtf8();
    return parseSettingText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), capacity);
}

std::map<std::string, std::string> SettingsStore::readTexts(std::string_view group)
{
    std::map<std::string, std::string> texts;
    const std::optional<QSettings::SettingsMap> all = readStoredMap();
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

GroupEntries SettingsStore::readGroup(std::string_view group)
{
    GroupEntries stored = readStoredGroup(group);
    const QueuedWrite* queued = queue_.find(groupQueueKey(group));
    if (queued == nullptr) return stored;
    std::optional<GroupEntries> made = queued->transform(stored);
    return made ? std::move(*made) : stored;
}

GroupEntries SettingsStore::readStoredGroup(std::string_view group)
{
    GroupEntries entries;
    const std::optional<QByteArray> bytes = readStoredBytes();
    if (!bytes) return entries;
    const QSettings::SettingsMap map = parsePlainIni(*bytes);
    const QString prefix = storedKeyName(group) + u'/';
    for (const QString& name : plainIniKeys(*bytes)) {
        if (!name.startsWith(prefix)) continue;
        const QStringView key = QStringView(name).sliced(prefix.size());
        // A key of a subgroup is not this group's; a list or any other value is no text.
        if (key.contains(u'/')) continue;
        const QVariant value = map.value(name);
        entries.emplace_back(key.toString().toStdString(), value.typeId() == QMetaType::QString
                                                               ? std::optional(value.toString().toStdString())
                                                               : std::nullopt);
    }
    return entries;
}

std::optional<std::string> SettingsStore::readText(std::string_view key)
{
    const std::optional<QSettings::SettingsMap> map = readStoredMap();
    if (!map) return std::nullopt;
    const QVariant value = map->value(storedKeyName(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdString();
}

void SettingsStore::writeSetting(std::string_view key, std::string_view text)
{
    writeSettingIf(key, text, [](std::optional<std::int32_t>) { return true; });
}

WriteOutcome SettingsStore::writeSettingIf(std::string_view key, std::string_view text,
                                           const std::function<bool(std::optional<std::int32_t>)>& replaces)
{
    return writeUnderLock(
        storedKeyName(key), [&] { return replaces(readStored(key)); }, [&] { return replaces(readSetting(key)); },
        [&] { return writeLocked(storedKeyName(key), settingEdit(storedKeyName(key), text)); },
        [&] {
            return QueuedWrite{std::string(key), std::string(text), replaces, {}, {}};
        });
}

WriteOutcome SettingsStore::writeGroupIf(std::string_view group, const GroupTransform& transform,
                                         std::string_view pendingLine)
{
    const QString name = storedKeyName(group);
    GroupEntries stored;
    std::optional<GroupEntries> made;
    return writeUnderLock(
        name,
        [&] {
            stored = readStoredGroup(group);
            made = transform(stored);
            return made.has_value();
        },
        [&] { return transform(readGroup(group)).has_value(); },
        [&] { return writeLocked(name, groupEdit(name, stored, *made)); },
        [&] {
            std::vector<std::string> lines;
            if (!pendingLine.empty()) lines.emplace_back(pendingLine);
            return QueuedWrite{groupQueueKey(group), {}, {}, transform, std::move(lines)};
        });
}

WriteOutcome SettingsStore::writeUnderLock(const QString& name, const std::function<bool()>& wantedNow,
                                           const std::function<bool()>& wantedAsRead,
                                           const std::function<bool()>& write,
                                           const std::function<QueuedWrite()>& queued)
{
    // After the lock is let go: what another copy left for this one is written as its own writes.
    const WriteOutcome outcome = writeUnderLockOnce(name, wantedNow, wantedAsRead, write, queued);
    if (outcome == WriteOutcome::Written) applyPending();
    return outcome;
}

WriteOutcome SettingsStore::writeUnderLockOnce(const QString& name, const std::function<bool()>& wantedNow,
                                               const std::function<bool()>& wantedAsRead,
                                               const std::function<bool()>& write,
                                               const std::function<QueuedWrite()>& queued)
{
    if (fileName_.empty() || foldersRefused()) return wantedAsRead() ? WriteOutcome::Failed : WriteOutcome::Declined;
    if (const FileResult made = makeFolders(folder_); !made.done) {
        warnOnce(made.reason + ": " + folder_,
                 QStringLiteral("settings: cannot make the folder %1 - %2 - not written: %3")
                     .arg(shownName(folder_), QString::fromStdString(made.error), name));
        return wantedAsRead() ? WriteOutcome::Failed : WriteOutcome::Declined;
    }
    // Outlives the lock, which it names while the lock is held and removed.
    const Utf8Name lockName(fileName_ + ".lock");
    QLockFile lock(QString::fromStdString(lockName.name()));
    lock.setStaleLockTime(kStaleLockMs);
    // While writes already wait, the file is known to be busy: one try, and the retries do the rest.
    switch (takeStoreLock(lock, queue_.isEmpty() ? kLockTryMs : 0, fileName_ + ".lock")) {
    case LockTry::Taken:
        // What waited goes first, so that this write is the key's last.
        writeQueuedLocked();
        if (!wantedNow()) return WriteOutcome::Declined;
        return write() ? WriteOutcome::Written : WriteOutcome::Failed;
    case LockTry::Busy:
        // Compared with what this run has queued too: a lower best must not take a higher one's place.
        if (!wantedAsRead()) return WriteOutcome::Declined;
        if (queue_.keep(queued()))
            qCWarning(logging::lcKlotzfall)
                << "settings:" << path_ << "is locked by another writer -" << name << "kept to write when it is free";
        return WriteOutcome::Queued;
    case LockTry::Unavailable: break;
    }
    warnNoLock(lock, fileName_, path_, name);
    return wantedAsRead() ? WriteOutcome::Failed : WriteOutcome::Declined;
}

bool SettingsStore::writeQueued(int waitMs)
{
    if (queue_.isEmpty()) return true;
    if (fileName_.empty() || foldersRefused()) return false;
    const Utf8Name lockName(fileName_ + ".lock");
    QLockFile lock(QString::fromStdString(lockName.name()));
    lock.setStaleLockTime(kStaleLockMs);
    if (takeStoreLock(lock, waitMs, fileName_ + ".lock") != LockTry::Taken) return false;
    writeQueuedLocked();
    lock.unlock();
    applyPending();
    return true;
}

bool SettingsStore::withLock(int waitMs, const std::function<void(const std::string& folder)>& work)
{
    const LockedRun run = withLockQuietly(waitMs, work);
    if (run == LockedRun::Busy)
        qCWarning(logging::lcKlotzfall) << "settings:" << path_
                                        << "is busy: another writer holds its lock for more than" << waitMs << "ms";
    return run == LockedRun::Ran;
}

SettingsStore::LockedRun SettingsStore::withLockQuietly(int waitMs,
                                                        const std::function<void(const std::string& folder)>& work)
{
    if (fileName_.empty() || foldersRefused()) return LockedRun::Unavailable;
    if (const FileResult made = makeFolders(folder_); !made.done) {
        warnOnce(made.reason + ": " + folder_, QStringLiteral("settings: cannot make the folder %1 - %2")
                                                   .arg(shownName(folder_), QString::fromStdString(made.error)));
        return LockedRun::Unavailable;
    }
    const Utf8Name lockName(fileName_ + ".lock");
    QLockFile lock(QString::fromStdString(lockName.name()));
    lock.setStaleLockTime(kStaleLockMs);
    switch (takeStoreLock(lock, waitMs, fileName_ + ".lock")) {
    case LockTry::Taken: break;
    case LockTry::Busy: return LockedRun::Busy;
    case LockTry::Unavailable:
        // A full disk or a folder that cannot be written: the holder of no lock is no other copy.
        warnNoLock(lock, fileName_, path_, QString());
        return LockedRun::Unavailable;
    }
    writeQueuedLocked();
    work(folder_);
    lock.unlock();
    applyPending();
    return LockedRun::Ran;
}

void SettingsStore::writeQueuedLocked()
{
    for (const QueuedWrite& write : queue_.takeAll()) {
        if (write.transform) {
            const std::string_view group = std::string_view(write.key).substr(0, write.key.size() - 1);
            const GroupEntries stored = readStoredGroup(group);
            if (const std::optional<GroupEntries> made = write.transform(stored))
                writeLocked(storedKeyName(group), groupEdit(storedKeyName(group), stored, *made));
            continue;
        }
        // Another copy may have stored a higher best meanwhile; then it stays.
        if (!write.replaces(readStored(write.key))) {
            qCWarning(logging::lcKlotzfall) << "settings:" << storedKeyName(write.key)
                                            << "not written: the file holds a value it gives way to since";
            continue;
        }
        writeLocked(storedKeyName(write.key), settingEdit(storedKeyName(write.key), write.text));
    }
}

SettingsStore::FileEdit SettingsStore::settingEdit(const QString& name, std::string_view text)
{
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return [name, value](QByteArrayView previous) {
        const qsizetype slash = name.indexOf(u'/');
        return withSetting(previous, QStringView(name).first(std::max<qsizetype>(slash, 0)),
                           QStringView(name).sliced(slash + 1), value);
    };
}

SettingsStore::FileEdit SettingsStore::groupEdit(const QString& group, const GroupEntries& stored,
                                                 const GroupEntries& made)
{
    // Only what changed is written: a line that keeps its text keeps its bytes too.
    QStringList removed;
    for (const auto& entry : stored) {
        const auto same = [&entry](const auto& kept) { return kept.first == entry.first; };
        if (std::none_of(made.begin(), made.end(), same)) removed.append(QString::fromStdString(entry.first));
    }
    QList<std::pair<QString, QString>> set;
    for (const auto& entry : made) {
        if (!entry.second) continue;
        const auto unchanged = [&entry](const auto& before) { return before == entry; };
        if (std::none_of(stored.begin(), stored.end(), unchanged))
            set.append({QString::fromStdString(entry.first), QString::fromStdString(*entry.second)});
    }
    return [group, removed, set](QByteArrayView previous) { return withGroup(previous, group, removed, set); };
}

bool SettingsStore::writeLocked(const QString& name, const FileEdit& edit)
{
    const SettingsFileCheck check = checkSettingsFile(fileName_);
    if (check.kind == SettingsFileCheck::Unfollowed) {
        warnUnfollowed(fileName_, check.status);
        return false;
    }
    if (check.kind == SettingsFileCheck::Refused) {
        warnOnce("not a regular file " + fileName_ + ": " + check.status.error,
                 QStringLiteral("settings: %1 is not a regular file - nothing is written %2")
                     .arg(shownName(fileName_), shownReason(check.status.error)));
        return false;
    }
    QByteArray previous;
    if (check.kind == SettingsFileCheck::Regular) {
        const FileRead read = readSettingsBytes(check.target);
        if (!read.done) {
            warnOnce("read " + fileName_ + ": " + read.error,
                     QStringLiteral("settings: cannot read %1 - %2 - it is neither read nor written")
                         .arg(shownName(fileName_), QString::fromStdString(read.error)));
            return false;
        }
        previous = QByteArray::fromStdString(read.bytes);
    } else if (check.kind == SettingsFileCheck::Oversized) {
        qCWarning(logging::lcKlotzfall) << "settings:" << path_ << "is too large to be settings; it starts afresh";
    }

    // A file grown past the cap since the check is damaged: it starts afresh like an oversized one.
    if (previous.size() > kMaxSettingsFileBytes) previous.clear();
    QByteArray contents = edit(previous);
    if (contents.isNull()) return false;  // the edit has said why
    // Lines no reader makes anything of (junk, random bytes) make room before the write is given up.
    if (contents.size() > kMaxSettingsFileBytes) {
        qsizetype dropped = 0;
        const QByteArray roomier = withoutUnreadableLines(previous, dropped);
        if (dropped > 0) {
            contents = edit(roomier);
            if (contents.isNull()) return false;
            if (contents.size() <= kMaxSettingsFileBytes)
                qCWarning(logging::lcKlotzfall)
                    << "settings:" << path_ << "is near its size cap of" << kMaxSettingsFileBytes << "bytes - its"
                    << dropped << "lines that are no settings are taken out to make room for" << name;
        }
    }
    // The reader refuses a file past the cap, so such a write would lose every key in it.
    if (contents.size() > kMaxSettingsFileBytes) {
        warnOnce("past the cap " + fileName_,
                 QStringLiteral("settings: writing %1 would take %2 past %3 bytes, even without the "
                                "lines that are no settings - not written")
                     .arg(name, shownName(fileName_))
                     .arg(kMaxSettingsFileBytes));
        return false;
    }

    // A reader sees either the whole old file or the whole new one, and a failed write changes nothing.
    const FileResult written =
        writeReplacing(check.target, std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (!written.done) {
        warnOnce(written.reason, QStringLiteral("settings: writing %1 to %2 failed - %3")
                                     .arg(name, shownName(fileName_), QString::fromStdString(written.error)));
        return false;
    }
    if (check.kind == SettingsFileCheck::Regular) keepDistinguishable(check.target, check.status);
    return true;
}

}  // namespace klotzfall::settings
