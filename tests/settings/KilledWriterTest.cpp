#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "tests/settings/SettingsFolder.h"

namespace {

constexpr int kPadBytes = 1 << 20;
constexpr int kKills = 40;
// Far below QLockFile's 30 s stale-lock age, so a writer that waits out a dead writer's lock
// instead of noticing that its owner is gone fails here; far above a normal start.
constexpr int kReadyTimeoutMs = 20000;

// Starts a writer and waits until its first write of this run is on disk; answers the score it
// wrote, or -1.
long startWriter(QProcess& writer, const SettingsFolder& folder, qint64* elapsedMs)
{
    QElapsedTimer clock;
    clock.start();
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER), {folder.root(), QString::number(kPadBytes)});
    if (!writer.waitForStarted(kReadyTimeoutMs)) return -1;
    while (!writer.canReadLine() && clock.elapsed() < kReadyTimeoutMs)
        writer.waitForReadyRead(static_cast<int>(kReadyTimeoutMs - clock.elapsed()));
    *elapsedMs = clock.elapsed();
    const QByteArray line = writer.readLine().trimmed();
    if (!line.startsWith("ready ")) return -1;
    return line.mid(6).toLong();
}

// A writer killed at any moment leaves the previous file or the new one, never a torn one; and
// the lock file a killed writer leaves behind does not hold up the next run.
TEST(KilledWriterTest, EveryKillLeavesAWholeFileAndTheNextRunStartsPromptly)
{
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> delayMs(0, 100);

    long lastSeen = 0;
    int staleLocks = 0;
    int emptyLocks = 0;  // the writer died between creating its lock file and filling it
    int scoresWritten = 0;
    qint64 slowestStartMs = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QProcess writer;
        qint64 startMs = 0;
        const long first = startWriter(writer, folder, &startMs);
        ASSERT_GT(first, 0) << "the writer did not report its first write within " << kReadyTimeoutMs << " ms";
        EXPECT_EQ(first, lastSeen + 1) << "a run continues from the score on disk";
        slowestStartMs = std::max(slowestStartMs, startMs);

        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(kReadyTimeoutMs));
        const QFileInfo lock(folder.confPath() + QStringLiteral(".lock"));
        if (lock.exists()) ++staleLocks;
        if (lock.exists() && lock.size() == 0) ++emptyLocks;

        QSettings::Status status = QSettings::AccessError;
        const QVariant best = folder.valueOnDisk(QStringLiteral("Best"), &status);
        ASSERT_EQ(status, QSettings::NoError);
        bool isNumber = false;
        const long onDisk = best.toString().toLong(&isNumber);
        ASSERT_TRUE(isNumber) << best.toString().toStdString();
        EXPECT_GE(onDisk, first) << "a completed write was lost";
        const QString pad = folder.valueOnDisk(QStringLiteral("Pad")).toString();
        ASSERT_EQ(pad.size(), kPadBytes);
        EXPECT_EQ(pad.count(QLatin1Char('p')), kPadBytes);
        scoresWritten += static_cast<int>(onDisk - lastSeen);
        lastSeen = onDisk;
    }
    std::cout << "[          ] " << kKills << " kills, " << scoresWritten << " scores written, " << staleLocks
              << " stale lock files left by killed writers (" << emptyLocks << " empty), slowest start "
              << slowestStartMs << " ms\n";
    EXPECT_GT(staleLocks, 0) << "no kill landed inside a write, so nothing was tested";
}

}  // namespace
