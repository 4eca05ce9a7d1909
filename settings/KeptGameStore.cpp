/*
 * Moves the game in progress between memory and its file beside the settings file, with the file
 * looked at and changed only under the settings lock. A start takes the game by reading and
 * removing it, and an exit puts one there or removes the one it put there before. KeptByThisRun
 * links these steps: a successful store records its text, and a later store or drop compares that
 * text with the file before touching it. When the lock is busy at an exit, the text goes to the
 * pending file, from where placeWaitingKeptGame brings it back.
 */
#include "settings/KeptGameStore.h"

#include <limits>
#include "logging/Logging.h"

#include "settings/FileSystem.h"
#include "settings/QuotedText.h"
#include "settings/SettingsFile.h"

namespace klotzfall::settings {

namespace {

std::string keptGameIn(const std::string& folder) { return folder + '/' + kApplicationName + ".game"; }

QString shown(const std::string& name) { return fromFileSystemName(name); }

// The file-system unit's reason names the paths a link leads through, which whoever planted the
// link chose: quoted whole, with control characters escaped, as the settings' own lines show it.
QString shownReason(const std::string& reason)
{
    return QString::fromStdString(quotedText(reason, std::numeric_limits<std::size_t>::max()));
}

// Whether the kept file holds exactly what this run last wrote there: then it is this run's to
// replace or remove. Two runs never write the same text but by keeping the very same game.
bool holdsOurs(const PathStatus& status, const KeptByThisRun& ours)
{
    // A run that has written nothing owns nothing. Comparing sizes first spares reading a file
    // that cannot match, and a read that fails counts as not ours, so the file stays.
    if (!ours.text || status.size != ours.text->size()) return false;
    const FileRead read = readAtMost(status.target, kMaxKeptGameBytes + 1);
    return read.done && read.bytes == *ours.text;
}

}  // namespace

std::string keptGameFileName()
{
    const std::string settings = settingsFileName();
    if (settings.empty()) return {};
    return keptGameIn(settings.substr(0, settings.rfind('/')));
}

// The steps under the lock set bytes only at their very end, so any early return there means no
// game. Parsing waits until the lock is released; by then the file is gone, so a text that is
// refused is not met again at the next start.
KeptGameTake takeKeptGame(Store& store, int waitMs)
{
    std::optional<std::string> bytes;
    std::string name;
    const Store::LockedRun run = store.withLockQuietly(waitMs, [&](const std::string& folder) {
        name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        switch (status.kind) {
        // Having no kept game is the ordinary case and gives no warning.
        case PathStatus::Absent: return;
        case PathStatus::Other:
        case PathStatus::ForeignLink:
            qCWarning(logging::lcKlotzfall)
                << "kept game:" << shown(name) << "is no regular file of the user's -"
                << qUtf8Printable(shownReason(status.error)) << "- left as it is; a new game starts";
            return;
        case PathStatus::Regular: break;
        }
        // The size alone decides this, and the content is not read. The file still goes through
        // the removal below, which is why its warning comes only after that.
        const bool oversized = status.size > kMaxKeptGameBytes;
        FileRead read;
        if (!oversized) {
            // The limit is one byte above the largest kept game, so a file that has grown since
            // its size was taken shows up as too large in parseKeptGame instead of being cut to a
            // length that passes.
            read = readAtMost(status.target, kMaxKeptGameBytes + 1);
            if (!read.done) {
                qCWarning(logging::lcKlotzfall)
                    << "kept game: cannot read" << shown(name) << "-" << read.error.c_str() << "- a new game starts";
                // Returning before the removal leaves a file that could not be read where it is.
                return;
            }
        }
        // Gone before the lock is let go: another copy starting now finds nothing to play on. Through
        // the player's own link the file it leads to goes and the link stays, for the exit to write
        // through again.
        if (const FileResult removed = removeFile(status.target); !removed.done) {
            qCWarning(logging::lcKlotzfall) << "kept game: cannot remove" << shown(name) << "-" << removed.error.c_str()
                                            << "- not played on, so that no other start plays "
                                               "it too; a new game starts";
            return;
        }
        if (oversized) {
            qCWarning(logging::lcKlotzfall) << "kept game:" << shown(name) << "is larger than" << kMaxKeptGameBytes
                                            << "bytes - removed; a new game starts";
            return;
        }
        bytes = std::move(read.bytes);
    });
    if (run == Store::LockedRun::Unavailable)
        qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - a new game starts";
    // Only Busy is passed on as busy. An unavailable lock has had its warning and counts as no
    // game.
    if (run != Store::LockedRun::Ran) return {std::nullopt, run == Store::LockedRun::Busy};
    if (!bytes) return {};
    KeptGameRead read = parseKeptGame(*bytes);
    if (!read.game) {
        // The problem quotes the file's own text itself; the name is quoted here.
        qCWarning(logging::lcKlotzfall) << "kept game:" << shown(name) << "dropped -" << read.problem.c_str()
                                        << "- a new game starts";
    }
    return {read.game, false};
}

bool storeKeptGame(Store& store, const KeptGame& kept, KeptByThisRun& ours)
{
    // Such a text would be refused by parseKeptGame at the next start, so it is stopped before it
    // can take the place of anything.
    if (const std::string problem = keptGameProblem(kept); !problem.empty()) {
        qCWarning(logging::lcKlotzfall).noquote()
            << "kept game: the game cannot be played on -" << QString::fromStdString(problem) << "- not kept";
        return false;
    }
    const std::string text = formatKeptGame(kept);
    bool written = false;
    // written stays false on each early return in here, so a refusal and a failed write look the
    // same afterwards.
    const Store::LockedRun run = store.withLockQuietly(store.exitWaitMs(), [&](const std::string& folder) {
        const std::string name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        if (status.kind == PathStatus::Other || status.kind == PathStatus::ForeignLink) {
            qCWarning(logging::lcKlotzfall) << "kept game:" << shown(name) << "is no regular file of the user's -"
                                            << qUtf8Printable(shownReason(status.error)) << "- the game is not kept";
            return;
        }
        // A second store by the same run finds its own earlier text and replaces it. If another
        // copy has taken that game and kept a different one meanwhile, the bytes differ and the
        // file stays.
        if (status.kind == PathStatus::Regular && !holdsOurs(status, ours)) {
            qCWarning(logging::lcKlotzfall) << "kept game:" << shown(name)
                                            << "holds a game this run did not keep (another copy's, or one not taken "
                                               "at the start) - it stays, and this game is not kept";
            return;
        }
        const FileResult result = writeReplacing(status.target, text);
        if (!result.done)
            qCWarning(logging::lcKlotzfall)
                << "kept game: writing" << shown(name) << "failed -" << result.error.c_str();
        written = result.done;
    });
    // Set only after a successful write, so after a failed one it still holds the text of the last
    // success. A game that goes to the pending file is not recorded here.
    if (written) ours.text = text;
    if (run == Store::LockedRun::Unavailable)
        qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - the game is not kept";
    // Only a busy lock leads on to the pending file; in all other cases the answer is already
    // known.
    if (run != Store::LockedRun::Busy) return written;
    // The exit cannot wait for the other writer: the game waits beside the settings instead.
    const Store::PendingAdded added = store.addPending(PendingWrites{{}, {}, {}, text});
    // Asked before written, because the pending file can be written with its other entries while
    // this game gave way. The answer below needs both for the same reason.
    if (added.keptGameGaveWay)
        qCWarning(logging::lcKlotzfall) << "kept game: the settings file is busy, and another copy's game waits in"
                                        << shown(store.pendingFileName()) << "already - this game is not kept";
    else if (added.written)
        qCWarning(logging::lcKlotzfall) << "kept game: the settings file is busy - the game waits in"
                                        << shown(store.pendingFileName()) << "for the next start";
    else
        qCWarning(logging::lcKlotzfall) << "kept game: the settings file is busy - the game is not kept";
    return added.written && !added.keptGameGaveWay;
}

// Parsing serves only as the check; what goes into the file is the waiting text itself, unchanged.
void placeWaitingKeptGame(Store& store, const std::string& text)
{
    const KeptGameRead read = parseKeptGame(text);
    if (!read.game) {
        qCWarning(logging::lcKlotzfall) << "kept game: the game that waited is dropped -" << read.problem.c_str();
        return;
    }
    // A wait of 0 makes this a single try. If the lock is busy, the text goes back to the pending
    // file for a later one.
    const Store::LockedRun run = store.withLockQuietly(0, [&](const std::string& folder) {
        const std::string name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        // Ownership is not asked here, unlike in storeKeptGame: whatever already stands at that
        // path wins, be it a file, a link or something else.
        if (status.kind != PathStatus::Absent) {
            qCWarning(logging::lcKlotzfall)
                << "kept game:" << shown(name) << "is there already - it stays, and the game that waited is dropped";
            return;
        }
        if (const FileResult result = writeReplacing(status.target, text); !result.done)
            qCWarning(logging::lcKlotzfall)
                << "kept game: writing" << shown(name) << "failed -" << result.error.c_str();
    });
    if (run == Store::LockedRun::Busy) store.addPending(PendingWrites{{}, {}, {}, text});
}

void dropKeptGame(Store& store, const KeptByThisRun& ours)
{
    // Without a text of its own this run has nothing to remove, and the exit need not wait for the
    // lock.
    if (!ours.text) return;
    const bool locked = store.withLock(store.exitWaitMs(), [&ours](const std::string& folder) {
        const std::string name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        // The file is examined again under the lock, since another copy may have taken or replaced
        // the game since it was written. If it is gone already, nothing happens.
        if (status.kind != PathStatus::Regular || !holdsOurs(status, ours)) return;
        if (const FileResult removed = removeFile(status.target); !removed.done)
            qCWarning(logging::lcKlotzfall)
                << "kept game: cannot remove" << shown(name) << "-" << removed.error.c_str();
    });
    if (!locked)
        qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - an earlier kept game stays";
}

}  // namespace klotzfall::settings
