// The store while another copy holds the settings file's lock: no call waits for it, what cannot be
// written yet is kept and read back, and is written once the lock is free, at the latest at exit.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/LockHolder.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

// The old store waited two seconds for the lock in every such call; these bounds stay far from that
// and from a busy machine's stalls, while the fastest call shows that none waits by design.
constexpr double kFrameMs = 16;
constexpr double kSlowestCallMs = 1000;
constexpr int kProcessTimeoutMs = 120000;

// How long each call that met the held lock took.
class CallTimes {
public:
    template <typename Call>
    auto operator()(Call call)
    {
        const auto start = std::chrono::steady_clock::now();
        auto result = call();
        timesMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return result;
    }

    void expectNoWait() const
    {
        ASSERT_FALSE(timesMs_.empty());
        const auto [fastest, slowest] = std::minmax_element(timesMs_.begin(), timesMs_.end());
        std::cout << "[          ] " << timesMs_.size() << " calls on a held lock: fastest " << *fastest
                  << " ms, slowest " << *slowest << " ms\n";
        EXPECT_LT(*fastest, kFrameMs);
        EXPECT_LT(*slowest, kSlowestCallMs);
    }

private:
    std::vector<double> timesMs_;
};

// Runs the event loop, where the store's retries come from, until done or the time-out.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QByteArray bestLine(const SettingsFolder& folder)
{
    for (const QByteArray& line : folder.confLines())
        if (line.startsWith("Best=")) return line;
    return {};
}

TEST(BusyLockTest, WritesMeetingAHeldLockReturnAtOnceAreReadBackAndLandWhenItIsFree)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    SettingsStore store;
    LockHolder holder(folder.root());
    ASSERT_TRUE(holder.isHolding());

    CallTimes times;
    EXPECT_EQ(times([&] { return storeBestScore(300, store); }), WriteOutcome::Queued);
    EXPECT_EQ(readBestScore(store), 300) << "this run reads its own best while it waits";
    EXPECT_EQ(times([&] { return storeBestScore(200, store); }), WriteOutcome::Declined)
        << "a score below the waiting best is no best";
    EXPECT_EQ(times([&] { return storeBestScore(500, store); }), WriteOutcome::Queued);
    EXPECT_EQ(readBestScore(store), 500) << "the higher score takes the waiting one's place";
    for (const char* tileset : {"3", "5"}) {
        times([&] {
            store.writeSetting("Tileset", tileset);
            return 0;
        });
    }
    EXPECT_EQ(store.readSetting("Tileset"), 5) << "the choice made while the file was busy shows";
    times.expectNoWait();
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=100"}));

    ASSERT_TRUE(holder.release());
    ASSERT_TRUE(pumpUntil([&] { return !store.hasQueued(); }));
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=500", "Tileset=5"}));
    EXPECT_EQ(readBestScore(store), 500);
}

// The compare is made again under the lock when the waiting best is written: a higher best that
// another copy stored meanwhile stays.
TEST(BusyLockTest, AnotherCopysHigherBestStoredMeanwhileWins)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    CapturedWarnings warnings;
    SettingsStore store;
    LockHolder holder(folder.root());
    ASSERT_TRUE(holder.isHolding());
    ASSERT_EQ(storeBestScore(500, store), WriteOutcome::Queued);
    ASSERT_TRUE(holder.release());

    // No event loop runs while the other copy stores, so this store's retry comes after it.
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER), {folder.root(), QStringLiteral("store"), "900"});
    ASSERT_TRUE(other.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(other.readAllStandardOutput().trimmed(), "stored");

    ASSERT_TRUE(pumpUntil([&] { return !store.hasQueued(); }));
    EXPECT_EQ(bestLine(folder), "Best=900");
    EXPECT_EQ(readBestScore(store), 900);
    EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("\"Best\" not written")));
}

// The store is made, used and destroyed in a thread of its own, so that its exit can wait while
// this thread lets the other copy go.
TEST(BusyLockTest, AtExitTheStoreWaitsForTheHolderAndWritesWhatIsQueued)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    LockHolder holder(folder.root());
    ASSERT_TRUE(holder.isHolding());
    std::atomic<WriteOutcome> outcome = WriteOutcome::Failed;
    QSemaphore queued;
    QSemaphore exit;
    std::unique_ptr<QThread> copy(QThread::create([&] {
        auto store = std::make_unique<SettingsStore>();
        outcome = storeBestScore(700, *store);
        queued.release();
        exit.acquire();
        store.reset();
    }));
    copy->start();
    ASSERT_TRUE(queued.tryAcquire(1, kProcessTimeoutMs));
    EXPECT_EQ(outcome, WriteOutcome::Queued);
    exit.release();
    ASSERT_TRUE(holder.release());
    ASSERT_TRUE(copy->wait(kProcessTimeoutMs));
    EXPECT_EQ(bestLine(folder), "Best=700");
}

struct StuckLock {
    const char* name;
    bool folderInTheWay;  // else another copy holds the lock and never lets go
};

void PrintTo(const StuckLock& c, std::ostream* os) { *os << c.name; }

class StuckAtExitTest : public testing::TestWithParam<StuckLock> {};

// Never answered as stored: waiting, then at exit, after a wait within the exit's second, kept in
// the pending file beside the settings; the next start, once the lock is free, writes it.
TEST_P(StuckAtExitTest, AQueuedBestThatCannotBeWrittenByExitWaitsForTheNextStart)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    const QString lockFolder = folder.confPath() + QStringLiteral(".lock");
    const QString pendingPath = folder.folderPath() + QStringLiteral("/Klotzfall.pending");
    std::optional<LockHolder> holder;
    if (GetParam().folderInTheWay) {
        ASSERT_TRUE(QDir().mkpath(lockFolder + QStringLiteral("/inside")));
    } else {
        holder.emplace(folder.root());
        ASSERT_TRUE(holder->isHolding());
    }
    CapturedWarnings warnings;
    QElapsedTimer exitClock;
    {
        SettingsStore store;
        CallTimes times;
        EXPECT_EQ(times([&] { return storeBestScore(700, store); }), WriteOutcome::Queued);
        times.expectNoWait();
        // Tries from the event loop meanwhile change nothing.
        pumpUntil([] { return false; }, 300);
        EXPECT_TRUE(store.hasQueued());
        EXPECT_EQ(readBestScore(store), 700);
        exitClock.start();
    }
    const qint64 exitMs = exitClock.elapsed();
    EXPECT_GE(exitMs, SettingsStore::kExitWaitMs - SettingsStore::kPendingShareMs);
    // Bounded, not timed: the second itself is measured by bench_settings.
    EXPECT_LT(exitMs, SettingsStore::kExitWaitMs + 5000);
    EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("Klotzfall.pending")))
        << CapturedWarnings::messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bestLine(folder), "Best=100");
    ASSERT_TRUE(QFileInfo::exists(pendingPath));

    if (holder) {
        ASSERT_TRUE(holder->release());
    }
    ASSERT_TRUE(QDir(lockFolder).removeRecursively() || !QFileInfo::exists(lockFolder));
    SettingsStore nextStart;
    EXPECT_EQ(bestLine(folder), "Best=700");
    EXPECT_FALSE(QFileInfo::exists(pendingPath));
}

INSTANTIATE_TEST_SUITE_P(Locks, StuckAtExitTest,
                         testing::Values(StuckLock{"HeldByAnotherCopy", false}, StuckLock{"FolderInTheWay", true}),
                         [](const testing::TestParamInfo<StuckLock>& info) { return std::string(info.param.name); });

// Four copies play, each storing its bests and choosing options on its own event loop, while a
// fifth holds the lock for longer than the old store's two seconds of waiting and then holds and
// frees it by turns. A best answered as stored must be in the file at once; every best a player
// was told of, stored or waiting, must be there once all have ended; and calls must not wait.
TEST(BusyLockTest, FourCopiesAndALockHolderLoseNoBestThePlayersWereToldOf)
{
    constexpr int kCopies = 4;
    constexpr int kGames = 200;
    // A key press may wait this long for a settings write; the 5 % slowest calls are left to a busy
    // machine's stalls, and the slowest is held to the looser bound.
    constexpr double kKeyWaitMs = 50;
    SettingsFolder folder;
    LockHolder holder(folder.root(), 200, 60, 2300);
    ASSERT_TRUE(holder.isHolding());
    QProcess copies[kCopies];
    for (int i = 0; i < kCopies; ++i) {
        copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i].start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                        {folder.root(), QStringLiteral("play"), QString::number(kGames), QString::number(i + 1)});
    }
    long highestTold = 0;
    int pending = 0;
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(kProcessTimeoutMs));
        ASSERT_EQ(copy.exitCode(), 0);
        const QByteArray line = copy.readAllStandardOutput().trimmed();
        std::cout << "[          ] " << line.constData() << "\n";
        // told <best> pending <n> stored <n> lies <n> p95 <us> slowest <us>
        const QList<QByteArray> words = line.split(' ');
        ASSERT_EQ(words.size(), 12) << line.constData();
        std::map<QByteArray, long> figures;
        for (qsizetype w = 0; w + 1 < words.size(); w += 2) figures[words[w]] = words[w + 1].toLong();
        highestTold = std::max(highestTold, figures["told"]);
        pending += static_cast<int>(figures["pending"]);
        EXPECT_EQ(figures["lies"], 0) << "bests answered as stored that the file did not hold";
        EXPECT_LT(figures["p95"], kKeyWaitMs * 1000);
        EXPECT_LT(figures["slowest"], kSlowestCallMs * 1000);
    }
    ASSERT_TRUE(holder.release());
    EXPECT_GT(pending, 0) << "no store met the held lock, so nothing was tested";
    // A copy that met the lock held at its exit left its best for the next start.
    SettingsStore nextStart;
    EXPECT_EQ(bestLine(folder), "Best=" + QByteArray::number(highestTold));
}

}  // namespace
