// What the log says when writes fail: the cause in the system's words, once per cause and run. In
// a process of its own (the settings writer), since a run is a process and this one has seen
// failed writes of other tests already.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QByteArrayList>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/settings/SettingsFolder.h"

namespace {

constexpr int kProcessTimeoutMs = 60000;

// The lines of the settings and the kept game in a finished process's log.
QByteArrayList settingsLines(const QByteArray& log)
{
    QByteArrayList lines;
    for (const QByteArray& line : log.split('\n'))
        if (line.contains("settings:") || line.contains("kept game:")) lines.append(line);
    return lines;
}

// Runs program with arguments, the klotzfall warnings on and stdin given; answers its log.
QByteArray logOf(const QString& program, const QStringList& arguments, const QByteArray& input = "\n")
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("klotzfall.warning=true"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return "(did not finish)";
    }
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// A file-size limit makes QLockFile fail, which does not say why; a full disk fails the write of
// the new file. Each is told the first time, also after the other; neither again.
TEST(FailureTraceTest, EachCauseIsToldOnceInItsOwnWords)
{
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("klotzfall.warning=true"));
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                 {folder.root(), QStringLiteral("faults"), QStringLiteral("fsize"), QStringLiteral("fsize"),
                  QStringLiteral("full"), QStringLiteral("full"), QStringLiteral("fsize"), QStringLiteral("full"),
                  QStringLiteral("none")});
    ASSERT_TRUE(writer.waitForFinished(kProcessTimeoutMs)) << "the writer did not finish";
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 0);

    const QByteArray log = writer.readAllStandardError();
    QByteArrayList lines;
    for (const QByteArray& line : log.split('\n'))
        if (line.contains("settings:")) lines.append(line);
    const auto linesWith = [&](const char* text) {
        QByteArrayList found;
        for (const QByteArray& line : lines)
            if (line.contains(text)) found.append(line);
        return found;
    };
    const QByteArrayList tooLarge = linesWith("File too large");
    const QByteArrayList noSpace = linesWith("No space left on device");
    EXPECT_EQ(tooLarge.size(), 1) << log.toStdString();
    EXPECT_EQ(noSpace.size(), 1) << log.toStdString();
    EXPECT_EQ(lines.size(), 2) << "nothing else is told:\n" << log.toStdString();
    if (!tooLarge.isEmpty() && !noSpace.isEmpty()) {
        EXPECT_LT(lines.indexOf(tooLarge.front()), lines.indexOf(noSpace.front()));
        EXPECT_TRUE(tooLarge.front().contains(".lock")) << "the lock file could not be made";
        EXPECT_TRUE(noSpace.front().contains("writing Best")) << "the new file could not be written";
    }
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=7"})) << "the last write, without a fault, lands";
}

// A file the user may not read: one line for the whole run, not one at every read of a game's
// choices, table and best score. As root, whom no mode stops, the run is the test user's.
TEST(FailureTraceTest, AnUnreadableFileIsToldOfOnce)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=5\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.confPath()).constData(), 0), 0);
    QString program = QStringLiteral(KLOTZFALL_SETTINGS_WRITER);
    QStringList arguments = {folder.root(), QStringLiteral("games-read"), QStringLiteral("8")};
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam("klotzfall-e2e");
        if (user == nullptr) GTEST_SKIP() << "root reads every file, and there is no user klotzfall-e2e to run as";
        QDirIterator entries(folder.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(folder.root()).constData(), user->pw_uid, user->pw_gid), 0);
        while (entries.hasNext())
            ASSERT_EQ(::lchown(QFile::encodeName(entries.next()).constData(), user->pw_uid, user->pw_gid), 0);
        arguments = QStringList{QStringLiteral("--reuid=klotzfall-e2e"), QStringLiteral("--regid=%1").arg(user->pw_gid),
                                QStringLiteral("--clear-groups"), program} +
                    arguments;
        program = QStringLiteral("setpriv");
    }
    const QByteArray log = logOf(program, arguments);
    const QByteArrayList lines = settingsLines(log);
    ASSERT_EQ(lines.size(), 1) << log.toStdString();
    EXPECT_TRUE(lines.front().contains("cannot read")) << log.toStdString();
    EXPECT_TRUE(lines.front().contains("Permission denied")) << log.toStdString();
}

// A lock file that cannot be made is no other copy's lock: a full disk and a read-only folder are
// told in their own words, and the kept game's start does not call the file busy. Each in a mount
// namespace of its own, so that nothing outside the test sees the mounts.
TEST(FailureTraceTest, ALockThatCannotBeMadeIsNotCalledBusy)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the mounts need root";
    struct Case {
        const char* name;
        const char* setUp;  // $1 the config home
        const char* cause;
    };
    const Case cases[] = {
        {"full disk",
         "mount -t tmpfs -o size=64k tmpfs \"$1\" && mkdir -p \"$1/Orvane\" && echo x >\"$1/Orvane/Klotzfall.game\" && "
         "{ cat /dev/zero >\"$1/fill\" 2>/dev/null; true; }",
         "No space left on device"},
        {"read-only folder",
         "mkdir -p \"$1/Orvane\" && echo x >\"$1/Orvane/Klotzfall.game\" && mount --bind \"$1\" \"$1\" && "
         "mount -o remount,bind,ro \"$1\"",
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        const QString script = QString::fromLatin1(c.setUp) + QStringLiteral(" && exec \"$2\" \"$1\" take go");
        const QByteArray log = logOf(QStringLiteral("unshare"),
                                     {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                      QStringLiteral("sh"), folder.root(), QStringLiteral(KLOTZFALL_SETTINGS_WRITER)});
        if (log.contains("unshare failed") || log.contains("mount:"))
            GTEST_SKIP() << "no mounts here: " << log.toStdString();
        EXPECT_TRUE(log.startsWith("new\n")) << log.toStdString();
        EXPECT_TRUE(log.contains(c.cause)) << log.toStdString();
        EXPECT_FALSE(log.contains("busy")) << log.toStdString();
    }
}

}  // namespace
