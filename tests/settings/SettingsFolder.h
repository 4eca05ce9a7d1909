// A temporary per-user configuration folder that the real QSettings is pointed at for one test.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class SettingsFolder {
public:
    SettingsFolder() : previousConfigHome_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    }
    ~SettingsFolder() { qputenv("XDG_CONFIG_HOME", previousConfigHome_); }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString root() const { return dir_.path(); }
    QString folderPath() const { return dir_.path() + QStringLiteral("/Orvane"); }
    QString confPath() const { return folderPath() + QStringLiteral("/Klotzfall.conf"); }

    // Only before the first store of the test touches the file: QSettings caches what it parsed and
    // trusts the cache while size and modification time look unchanged.
    void writeConf(const QByteArray& bytes) const
    {
        QDir().mkpath(folderPath());
        QFile file(confPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }

    QByteArray confBytes() const
    {
        QFile file(confPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file's lines without line ends, empty lines left out.
    QByteArrayList confLines() const
    {
        QByteArrayList lines;
        for (QByteArray line : confBytes().split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            if (!line.isEmpty()) lines.append(line);
        }
        return lines;
    }

    // The file's value for key as a process that never saw it would read it: QSettings' cache is
    // shared by every object on one path, so the check reads a copy under a name of its own.
    QVariant valueOnDisk(const QString& key, QSettings::Status* status = nullptr)
    {
        const QString copy = root() + QStringLiteral("/check-%1.conf").arg(++copies_);
        QFile::copy(confPath(), copy);
        QSettings settings(copy, QSettings::IniFormat);
        if (status) *status = settings.status();
        return settings.value(key);
    }

private:
    QTemporaryDir dir_;
    QByteArray previousConfigHome_;
    int copies_ = 0;
};
