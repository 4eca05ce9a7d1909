// Two copies of the game on one real settings file, each in a process of its own.
#include <algorithm>

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "settings/GameSettings.h"
#include "settings/ScoreStore.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"
#include "tests/settings/StoreTestSupport.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

// Generous: the race's 4,000 stores took close to a minute in the sanitizer build on a busy machine.
constexpr int kProcessTimeoutMs = 240000;

// Runs the helper to its end; answers its output, trimmed.
QByteArray runOtherCopy(const QStringList& arguments,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                        const QString& folder = {})
{
    QProcess other;
    other.setProcessEnvironment(environment);
    if (!folder.isEmpty()) other.setWorkingDirectory(folder);
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER), arguments);
    if (!other.waitForFinished(kProcessTimeoutMs)) {
        other.kill();
        other.waitForFinished();
        return "(timed out)";
    }
    return other.readAllStandardOutput().trimmed();
}

// Copy A cannot write when its game ends; copy B stores a higher score; then A writes an option.
// A's failed best score must not come back with that write, nor the value it had before.
TEST(TwoCopiesTest, AFailedWriteLeavesNothingForALaterWriteToCarryOut)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    SettingsStore copyA;
    ASSERT_EQ(readBestScore(copyA), 100);
    {
        FileSizeLimit limit;
        EXPECT_EQ(storeBestScore(300, copyA), WriteOutcome::Failed);
    }
    ASSERT_EQ(folder.valueOnDisk(QStringLiteral("Best")), QVariant(QStringLiteral("100")));

    EXPECT_EQ(runOtherCopy({folder.root(), QStringLiteral("store"), QStringLiteral("900")}), "stored");
    ASSERT_EQ(folder.valueOnDisk(QStringLiteral("Best")), QVariant(QStringLiteral("900")));

    copyA.writeSetting("SoundOn", "1");
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=900", "SoundOn=1"}));
    EXPECT_EQ(readBestScore(copyA), 900);
}

// The Best line of the file as it is on disk now, or -1.
long bestOnDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Best=")) return line.mid(5).trimmed().toLong();
    return -1;
}

// Both copies store rising scores at the same moment, close to each other's but now above, now
// below, so that each keeps comparing against what the other is writing. Neither copy's reads nor
// the file, watched from here meanwhile, may ever show the best score lower than before.
TEST(TwoCopiesTest, AHigherBestScoreIsNeverReplacedByALowerOne)
{
    constexpr int kStoresEach = 2000;
    SettingsFolder folder;
    QProcess copies[2];
    for (QProcess& copy : copies) {
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                   {folder.root(), QStringLiteral("race"), QString::number(kStoresEach)});
        ASSERT_TRUE(copy.waitForStarted(kProcessTimeoutMs));
    }
    for (QProcess& copy : copies) copy.write("go\n");

    long highest = -1;
    int drops = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kProcessTimeoutMs &&
           (copies[0].state() != QProcess::NotRunning || copies[1].state() != QProcess::NotRunning)) {
        const long best = bestOnDisk(folder.confPath());
        if (best < highest) ++drops;
        highest = std::max(highest, best);
        // A pause between looks, so that the watching takes little from the two copies.
        for (QProcess& copy : copies) copy.waitForFinished(0);
        QThread::usleep(200);
    }
    EXPECT_EQ(drops, 0) << "times the file was seen holding a lower best score than before";
    for (QProcess& copy : copies) {
        ASSERT_EQ(copy.state(), QProcess::NotRunning);
        EXPECT_EQ(copy.readAllStandardOutput().trimmed(), "lower 0");
    }
    const int best = folder.valueOnDisk(QStringLiteral("Best")).toInt();
    EXPECT_GE(best, 10 * kStoresEach);
    EXPECT_LT(best, 10 * kStoresEach + 30);
}

// Both copies end hundreds of games at the same moment, each stored as the best and entered in the
// table. Neither may erase the other's: no row ever leaves the table but below ten higher ones, as
// each copy sees after each game, and at the end it holds the true best ten of all, and Best the highest.
TEST(TwoCopiesTest, TheTableHoldsTheBestTenGamesOfBothCopies)
{
    constexpr int kGamesEach = 400;
    SettingsFolder folder;
    folder.writeConf("[General]\nTileset=2\n");
    QProcess copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[copy].start(
            QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
            {folder.root(), QStringLiteral("games"), QString::number(kGamesEach), QString::number(copy + 1)});
        ASSERT_TRUE(copies[copy].waitForStarted(kProcessTimeoutMs));
    }
    // Sent before either is waited for: QProcess writes only from its waits.
    for (QProcess& copy : copies) copy.write("go\n");
    for (QProcess& copy : copies) ASSERT_TRUE(copy.waitForBytesWritten(kProcessTimeoutMs));

    ScoreTable expected;
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(copies[copy].waitForFinished(kProcessTimeoutMs));
        const QList<QByteArray> lines = copies[copy].readAllStandardOutput().trimmed().split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), "lost 0")
            << "rows of the table that another write erased, as copy " << copy + 1 << " saw";
        const QList<QByteArray> scores = lines[1].split(' ');
        ASSERT_EQ(scores.size(), kGamesEach);
        for (int game = 1; game <= kGamesEach; ++game)
            expected.push_back({scores[game - 1].toInt(), game, copy + 1, game % 3600, {}});
    }
    // Equal scores come from one copy only, and stay in the order its games ended.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ScoreRow& a, const ScoreRow& b) { return a.score > b.score; });
    const std::int32_t highest = expected.front().score;
    expected.resize(kScoreTableRows);

    SettingsStore store;
    EXPECT_EQ(readBestScore(store), highest);
    ScoreTable table = readScoreTable(store);
    for (ScoreRow& row : table) {
        EXPECT_TRUE(parseEndedAt(row.endedAt)) << row.endedAt;
        row.endedAt.clear();
    }
    EXPECT_EQ(table, expected);
    EXPECT_EQ(store.readSetting("Tileset"), 2);
}

// XDG: a relative XDG_CONFIG_HOME is ignored, so the working folder never decides where the best
// score lives. A process of its own, as the default folder is taken once per process.
TEST(TwoCopiesTest, ARelativeConfigHomeStandsForDotConfig)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("work")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative"));
    runOtherCopy({QStringLiteral("-"), QStringLiteral("write"), QStringLiteral("Tileset"), QStringLiteral("3")},
                 environment, home.path() + QStringLiteral("/work"));

    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/.config/Orvane/Klotzfall.conf")));
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/work/relative")));
}

}  // namespace
