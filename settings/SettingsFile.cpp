#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "logging/Logging.h"
#include "settings/FailureCauses.h"
#include "settings/SettingsStore.h"

namespace klotzfall::settings {

std::string configHomeName()
{
#ifdef Q_OS_WIN
    std::string configHome = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
#else
    // The variable's bytes themselves: decoded to a QString, a name that is not UTF-8 comes back
    // as another name.
    std::string configHome = qgetenv("XDG_CONFIG_HOME").toStdString();
#endif
    if (!QDir::isAbsolutePath(fromFileSystemName(configHome))) {
        if (!configHome.empty())
            qCWarning(logging::lcKlotzfall)
                << "settings: ignoring relative XDG_CONFIG_HOME" << fromFileSystemName(configHome);
        const HomeFolder home = homeFolder();
        if (home.path.empty()) {
            if (isNewFailureCause(home.error))
                qCWarning(logging::lcKlotzfall)
                    << "settings: no home folder -" << home.error.c_str() << "- nothing is read or stored";
            return {};
        }
        configHome = home.path + "/.config";
    }
    return configHome;
}

std::string settingsFileIn(const std::string& configHome)
{
    if (configHome.empty()) return {};
    return configHome + '/' + kOrganizationName + '/' + kApplicationName + ".conf";
}

std::string settingsFileName() { return settingsFileIn(configHomeName()); }

QString settingsFilePath() { return fromFileSystemName(settingsFileName()); }

SettingsFileCheck checkSettingsFile(const std::string& path)
{
    SettingsFileCheck check;
    check.status = pathStatus(path);
    check.target = path;
    switch (check.status.kind) {
    case PathStatus::Absent:
        // Through the player's link to a file not made yet, the write makes it where the link leads.
        check.target = check.status.target;
        check.kind = SettingsFileCheck::Absent;
        break;
    case PathStatus::Other: check.kind = SettingsFileCheck::Refused; break;
    case PathStatus::ForeignLink: check.kind = SettingsFileCheck::Unfollowed; break;
    case PathStatus::Regular:
        check.target = check.status.target;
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
