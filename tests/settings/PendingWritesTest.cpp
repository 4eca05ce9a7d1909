// What an exit could not write while another writer held the settings file's lock: its text, the
// pending file a real copy leaves beside the settings within the exit's second, and the next start
// or the copy that held the lock writing it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "settings/GameSettings.h"
#include "settings/KeptGameStore.h"
#include "settings/PendingWrites.h"
#include "settings/ScoreStore.h"
#include "settings/SettingsStore.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/LockHolder.h"
#include "tests/settings/SeededGame.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

constexpr int kProcessTimeoutMs = 60000;

TEST(PendingWritesTest, TheTextIsReadBackAndTwoCopiesWritesMergeByTheirKinds)
{
    const ScoreRow row{120, 12, 1, 205, "2026-12-18T23:10:05+00:00"};
    const PendingWrites first{{{"Tileset", "3"}, {"Controls/Drop", "Space, Ctrl+D"}},
                              500,
                              {pendingScoreRow(row), pendingScoresCleared()},
                              "Klotzfall game 1\nscore=10\n"};
    std::string problem;
    EXPECT_EQ(parsePendingWrites(formatPendingWrites(first), problem), std::optional<PendingWrites>(first)) << problem;

    PendingWrites merged = first;
    const PendingWrites later{{{"Tileset", "5"}, {"SoundOn", "0"}}, 300, {pendingScoreRow(row)}, "Klotzfall game 1\n"};
    EXPECT_FALSE(mergePendingWrites(merged, later)) << "the first copy's kept game stays";
    EXPECT_EQ(merged.settings,
              (decltype(merged.settings){{"Tileset", "5"}, {"Controls/Drop", "Space, Ctrl+D"}, {"SoundOn", "0"}}));
    EXPECT_EQ(merged.best, 500);
    EXPECT_EQ(merged.scores.size(), 3u);
    EXPECT_EQ(merged.keptGame, first.keptGame);
    // The best compares as the best score does: unsigned.
    PendingWrites negative;
    EXPECT_TRUE(mergePendingWrites(negative, PendingWrites{{}, -5, {}, {}}));
    EXPECT_TRUE(mergePendingWrites(negative, PendingWrites{{}, 900, {}, {}}));
    EXPECT_EQ(negative.best, -5);

    for (const char* damaged : {"", "Klotzfall pending 2\n", "Klotzfall pending 1\nbest x\n",
                                "Klotzfall pending 1\nset =1\n", "Klotzfall pending 1\nrm -rf\n"}) {
        SCOPED_TRACE(damaged);
        problem.clear();
        EXPECT_FALSE(parsePendingWrites(damaged, problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

class PendingFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        keptText_ = formatKeptGame(keptGameOf(seeded::gameUnderWay()));
        QFile file(scratch_.filePath(QStringLiteral("kept.game")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keptText_.data(), static_cast<qint64>(keptText_.size()));
    }

    QString pendingPath() const { return folder_.folderPath() + QStringLiteral("/Klotzfall.pending"); }
    QString keptPath() const { return folder_.folderPath() + QStringLiteral("/Klotzfall.game"); }
    QByteArray keptBytes() const
    {
        QFile file(keptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A copy of the game that ends a game with this score, chooses this tile set and exits with
    // the seeded game kept: how long its exit took, or -1.
    int copyLeaves(int score, int tileset)
    {
        QProcess copy;
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                   {folder_.root(), QStringLiteral("leave"), QString::number(score), QString::number(tileset),
                    scratch_.filePath(QStringLiteral("kept.game"))});
        if (!copy.waitForFinished(kProcessTimeoutMs)) {
            copy.kill();
            copy.waitForFinished();
            return -1;
        }
        const QByteArray answer = copy.readAllStandardOutput().trimmed();
        return answer.startsWith("left ") ? answer.mid(5).toInt() : -1;
    }

    SettingsFolder folder_;
    QTemporaryDir scratch_;
    std::string keptText_;
};

// The other holder keeps the lock past the exit: the exit waits its second at most and leaves
// the best, the table's row, the choice and the game beside the settings; the next start writes
// them all, the game where a start takes it.
TEST_F(PendingFileTest, AnExitAtABusyFileLeavesEverythingForTheNextStart)
{
    folder_.writeConf("[General]\nBest=100\n");
    {
        LockHolder holder(folder_.root());
        ASSERT_TRUE(holder.isHolding());
        const int exitMs = copyLeaves(700, 3);
        ASSERT_GE(exitMs, 0);
        // Bounded, not timed: the second itself is measured by bench_settings.
        EXPECT_LT(exitMs, SettingsStore::kExitWaitMs + 5000);
        EXPECT_EQ(folder_.confBytes(), QByteArray("[General]\nBest=100\n"));
        EXPECT_FALSE(QFileInfo::exists(keptPath()));
        ASSERT_TRUE(QFileInfo::exists(pendingPath()));
    }
    SettingsStore nextStart;
    EXPECT_EQ(readBestScore(nextStart), 700);
    EXPECT_EQ(nextStart.readSetting("Tileset"), 3);
    const ScoreTable table = readScoreTable(nextStart);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.front().score, 700);
    EXPECT_EQ(keptBytes().toStdString(), keptText_);
    EXPECT_FALSE(QFileInfo::exists(pendingPath()));
}

// Two copies exit one after the other while the lock is held: both rows are entered, the higher
// best and the later choice win, and the first copy's game is the one kept.
TEST_F(PendingFileTest, TwoCopiesLeavingAtABusyFileAreMergedNotClobbered)
{
    {
        LockHolder holder(folder_.root());
        ASSERT_TRUE(holder.isHolding());
        ASSERT_GE(copyLeaves(900, 3), 0);
        ASSERT_GE(copyLeaves(400, 5), 0);
    }
    SettingsStore nextStart;
    EXPECT_EQ(readBestScore(nextStart), 900);
    EXPECT_EQ(nextStart.readSetting("Tileset"), 5);
    const ScoreTable table = readScoreTable(nextStart);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].score, 900);
    EXPECT_EQ(table[1].score, 400);
    EXPECT_EQ(keptBytes().toStdString(), keptText_);
}

// This copy holds the lock while the other exits; the other's writes are this copy's to make
// once it lets go, without waiting for a start.
TEST_F(PendingFileTest, TheCopyThatHeldTheLockWritesWhatWaitedOnceItLetsGo)
{
    SettingsStore holder;
    int exitMs = -1;
    ASSERT_TRUE(holder.withLock(0, [&](const std::string&) { exitMs = copyLeaves(600, 2); }));
    ASSERT_GE(exitMs, 0);
    EXPECT_FALSE(QFileInfo::exists(pendingPath()));
    EXPECT_EQ(folder_.valueOnDisk(QStringLiteral("Best")), QVariant(QStringLiteral("600")));
    EXPECT_EQ(folder_.valueOnDisk(QStringLiteral("Tileset")), QVariant(QStringLiteral("2")));
    EXPECT_EQ(readScoreTable(holder).size(), 1u);
    EXPECT_EQ(keptBytes().toStdString(), keptText_);
}

TEST_F(PendingFileTest, ADamagedPendingFileIsRemovedWithAWarningAndNothingElseChanges)
{
    folder_.writeConf("[General]\nBest=100\n");
    QFile file(pendingPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Klotzfall pending 1\nbest 999\n\x1b[2Jgarbage\n");
    file.close();
    CapturedWarnings warnings;
    SettingsStore start;
    EXPECT_TRUE(warnings.any(QStringLiteral("Klotzfall.pending\" dropped"))) << warnings.text();
    EXPECT_FALSE(QFileInfo::exists(pendingPath()));
    EXPECT_EQ(folder_.confBytes(), QByteArray("[General]\nBest=100\n"));
}

}  // namespace
