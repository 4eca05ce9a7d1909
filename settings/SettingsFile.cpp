#include "settings/SettingsFile.h"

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
            qCWarning(logging::lcKlotzfall) << "settings: ignoring relative XDG_CONFIG_HOME" << configHome;
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + u'/' + QLatin1String(kOrganizationName) + u'/' + QLatin1String(kApplicationName) +
           QStringLiteral(".conf");
}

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
    return check;
}

}  // namespace klotzfall::settings
