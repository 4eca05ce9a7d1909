#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>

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
    check.status = pathStatus(fileSystemName(path));
    check.target = path;
    switch (check.status.kind) {
    case PathStatus::Absent: check.kind = SettingsFileCheck::Absent; break;
    case PathStatus::Other: check.kind = SettingsFileCheck::Refused; break;
    case PathStatus::Regular:
        if (check.status.isLink) check.target = fromFileSystemName(check.status.target);
        check.kind = check.status.size > std::uint64_t(kMaxSettingsFileBytes) ? SettingsFileCheck::Oversized
                                                                              : SettingsFileCheck::Regular;
        break;
    }
    return check;
}

// The unit turns UTF-8 into Windows' UTF-16 itself; elsewhere the name is the one QFile uses.
std::string fileSystemName(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString fromFileSystemName(const std::string& name)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(name);
#else
    return QFile::decodeName(QByteArray::fromStdString(name));
#endif
}

}  // namespace klotzfall::settings
