#include "settings/StaleTemporaries.h"

#ifdef Q_OS_WIN
#include <QDateTime>
#include <QDir>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "logging/Logging.h"
#include "settings/TemporaryName.h"

namespace klotzfall::settings {

#ifdef Q_OS_WIN

// Windows has no POSIX owner to compare, and the folder normally lies in the user's own profile,
// which other users cannot write to; links and junctions are still left alone.
void removeStaleTemporaries(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    const QByteArray fileName = settings.fileName().toUtf8();
    const QDir dir(settings.path());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QByteArray name = entry.fileName().toUtf8();
        if (!isTemporaryNameOf(std::string_view(name.constData(), name.size()),
                               std::string_view(fileName.constData(), fileName.size())))
            continue;
        if (entry.isSymLink() || entry.isJunction() || !entry.isFile()) continue;
        // A modification time in the future counts as young.
        if (entry.lastModified().secsTo(now) < kStaleTemporarySeconds) continue;
        if (QFile::remove(entry.filePath()))
            qCWarning(logging::lcKlotzfall) << "settings: removed the stale temporary" << entry.filePath();
        else
            qCWarning(logging::lcKlotzfall) << "settings: cannot remove the stale temporary" << entry.filePath();
    }
}

#else

void removeStaleTemporaries(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    const QByteArray folder = QFile::encodeName(settings.path());
    const QByteArray fileName = QFile::encodeName(settings.fileName());
    DIR* const dir = ::opendir(folder.constData());
    if (dir == nullptr) {
        // No folder yet is the first start: nothing was ever written.
        if (errno != ENOENT && errno != ENOTDIR)
            qCWarning(logging::lcKlotzfall)
                << "settings: cannot look for stale temporaries in" << settings.path() << "-" << std::strerror(errno);
        return;
    }
    const int dirFd = ::dirfd(dir);
    const uid_t user = ::geteuid();
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryNameOf(entry->d_name, std::string_view(fileName.constData(), fileName.size()))) continue;
        // The entry itself, never what a link points to; unlinkat below removes an entry, never a target.
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != user) continue;
        // A modification time in the future counts as young.
        if (now - status.st_mtime < kStaleTemporarySeconds) continue;
        const QString path = settings.path() + u'/' + QFile::decodeName(entry->d_name);
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            qCWarning(logging::lcKlotzfall) << "settings: removed the stale temporary" << path;
        else
            qCWarning(logging::lcKlotzfall)
                << "settings: cannot remove the stale temporary" << path << "-" << std::strerror(errno);
    }
    ::closedir(dir);
}

#endif

}  // namespace klotzfall::settings
