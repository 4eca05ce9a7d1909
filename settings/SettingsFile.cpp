#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>

#include "logging/Logging.h"
#include "settings/SettingsStore.h"

namespace klotzfall::settings {

QString settingsFilePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome)) {
        if (!configHome.isEmpty())
            qCWarning(lcKlotzfall) << "settings: ignoring relative XDG_CONFIG_HOME" << configHome;
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + u'/' + QLatin1String(kOrganizationName) + u'/' + QLatin1String(kApplicationName) +
           QStringLiteral(".conf");
}

namespace {

// QSettings reads an "@Variant(...)" value through a data stream that trusts the lengths written
// in it: a damaged file can ask for gigabytes. The store only ever writes decimal text, so a file
// holding such a value is damaged and counts as such before QSettings sees it.
bool holdsSerializedValue(const QByteArray& name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray bytes(kMaxSettingsFileBytes, Qt::Uninitialized);
    const ssize_t got = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    ::close(fd);
    if (got <= 0) return false;
    bytes.truncate(got);
    // Quotes inside the value may stand between the marker and its parenthesis.
    return bytes.contains("@Variant");
}

}  // namespace

SettingsFileCheck checkSettingsFile(const QString& path)
{
    SettingsFileCheck check;
    check.target = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0) {
        check.kind = errno == ENOENT ? SettingsFileCheck::Absent : SettingsFileCheck::Refused;
        return check;
    }
    if (::stat(name.constData(), &check.status) != 0 || !S_ISREG(check.status.st_mode)) {
        check.kind = SettingsFileCheck::Refused;
        return check;
    }
    if (S_ISLNK(link.st_mode)) check.target = QFileInfo(path).canonicalFilePath();
    check.kind =
        check.status.st_size > kMaxSettingsFileBytes ? SettingsFileCheck::Oversized : SettingsFileCheck::Regular;
    if (check.kind == SettingsFileCheck::Regular && holdsSerializedValue(name))
        check.kind = SettingsFileCheck::Oversized;
    return check;
}

}  // namespace klotzfall::settings
