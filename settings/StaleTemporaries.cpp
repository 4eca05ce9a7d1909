#include "settings/StaleTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "logging/Logging.h"

namespace klotzfall::settings {

namespace {

// QTemporaryFile fills the template's six X's with letters only.
constexpr std::size_t kSuffixLength = 6;

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isTemporaryName(std::string_view name, std::string_view prefix)
{
    return name.size() == prefix.size() + kSuffixLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), isAsciiLetter);
}

}  // namespace

void removeStaleTemporaries(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    const QByteArray folder = QFile::encodeName(settings.path());
    const QByteArray prefix = QFile::encodeName(settings.fileName()) + '.';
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
        if (!isTemporaryName(entry->d_name, std::string_view(prefix.constData(), prefix.size()))) continue;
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

}  // namespace klotzfall::settings
