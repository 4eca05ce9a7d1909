// What the log says when writes fail: the cause in the system's words, once per cause and run. In
// a process of its own (the settings writer), since a run is a process and this one has seen
// failed writes of other tests already.
#include <gtest/gtest.h>
#include <QByteArrayList>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/settings/SettingsFolder.h"

namespace {

constexpr int kProcessTimeoutMs = 60000;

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

}  // namespace
