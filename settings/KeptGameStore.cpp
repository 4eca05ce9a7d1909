#include "settings/KeptGameStore.h"

#include "logging/Logging.h"
#include "settings/FileSystem.h"
#include "settings/SettingsFile.h"

namespace klotzfall::settings {

namespace {

std::string keptGameIn(const std::string& folder) { return folder + '/' + kApplicationName + ".game"; }

QString shown(const std::string& name) { return fromFileSystemName(name); }

}  // namespace

std::string keptGameFileName()
{
    const std::string settings = settingsFileName();
    if (settings.empty()) return {};
    return keptGameIn(settings.substr(0, settings.rfind('/')));
}

std::optional<KeptGame> takeKeptGame(SettingsStore& store)
{
    std::optional<std::string> bytes;
    std::string name;
    const bool locked = store.withLock(kTakeKeptGameWaitMs, [&](const std::string& folder) {
        name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        switch (status.kind) {
        case PathStatus::Absent: return;
        case PathStatus::Other:
        case PathStatus::ForeignLink:
            qCWarning(logging::lcKlotzfall)
                << "kept game:" << shown(name) << "is no regular file of the user's - left as it is; a new game starts"
                << status.error.c_str();
            return;
        case PathStatus::Regular: break;
        }
        const bool oversized = status.size > kMaxKeptGameBytes;
        FileRead read;
        if (!oversized) {
            read = readAtMost(status.target, kMaxKeptGameBytes + 1);
            if (!read.done) {
                qCWarning(logging::lcKlotzfall)
                    << "kept game: cannot read" << shown(name) << "-" << read.error.c_str() << "- a new game starts";
                return;
            }
        }
        // Gone before the lock is let go: another copy starting now finds nothing to play on.
        if (const FileResult removed = removeFile(name); !removed.done) {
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
    if (!locked) {
        qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - a new game starts";
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    KeptGameRead read = parseKeptGame(*bytes);
    if (!read.game) {
        // The problem quotes the file's own text itself; the name is quoted here.
        qCWarning(logging::lcKlotzfall) << "kept game:" << shown(name) << "dropped -" << read.problem.c_str()
                                        << "- a new game starts";
    }
    return read.game;
}

bool storeKeptGame(SettingsStore& store, const KeptGame& kept)
{
    if (const std::string problem = keptGameProblem(kept); !problem.empty()) {
        qCWarning(logging::lcKlotzfall).noquote()
            << "kept game: the game cannot be played on -" << QString::fromStdString(problem) << "- not kept";
        return false;
    }
    const std::string text = formatKeptGame(kept);
    bool written = false;
    const bool locked = store.withLock(SettingsStore::kExitWaitMs, [&](const std::string& folder) {
        const std::string name = keptGameIn(folder);
        const PathStatus status = pathStatus(name);
        if (status.kind == PathStatus::Other || status.kind == PathStatus::ForeignLink) {
            qCWarning(logging::lcKlotzfall)
                << "kept game:" << shown(name) << "is no regular file of the user's - the game is not kept"
                << status.error.c_str();
            return;
        }
        const FileResult result = writeReplacing(status.kind == PathStatus::Regular ? status.target : name, text);
        if (!result.done)
            qCWarning(logging::lcKlotzfall)
                << "kept game: writing" << shown(name) << "failed -" << result.error.c_str();
        written = result.done;
    });
    if (!locked) qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - the game is not kept";
    return written;
}

void dropKeptGame(SettingsStore& store)
{
    const bool locked = store.withLock(SettingsStore::kExitWaitMs, [](const std::string& folder) {
        const std::string name = keptGameIn(folder);
        if (pathStatus(name).kind != PathStatus::Regular) return;
        if (const FileResult removed = removeFile(name); !removed.done)
            qCWarning(logging::lcKlotzfall)
                << "kept game: cannot remove" << shown(name) << "-" << removed.error.c_str();
    });
    if (!locked)
        qCWarning(logging::lcKlotzfall) << "kept game: no lock on the settings file - an earlier kept game stays";
}

}  // namespace klotzfall::settings
