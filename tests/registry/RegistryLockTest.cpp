#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "settings/FileSystem.h"
#include "settings/GameSettings.h"
#include "settings/RegistryStore.h"
#include "settings/ScoreTable.h"
#include "tests/registry/RaceWriter.h"
#include "tests/registry/RegistryPlace.h"

using namespace klotzfall::settings;
using namespace klotzfall::settings::testing;

namespace {

// Holds the store's mutex from a thread of its own, as another copy would, until let go; or, with
// abandon, ends that thread while it holds the mutex, as a copy that was killed.
class MutexHolder {
public:
    MutexHolder(const std::wstring& name, bool abandon)
    {
        taken_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        letGo_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, name, abandon] {
            const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
            WaitForSingleObject(mutex, INFINITE);
            SetEvent(taken_);
            if (abandon) return;  // the handle stays open and the thread ends: the mutex is abandoned
            WaitForSingleObject(letGo_, INFINITE);
            ReleaseMutex(mutex);
            CloseHandle(mutex);
        });
        held_ = WaitForSingleObject(taken_, 10000) == WAIT_OBJECT_0;
        if (abandon) thread_.join();
    }
    ~MutexHolder()
    {
        letGo();
        CloseHandle(taken_);
        CloseHandle(letGo_);
    }
    MutexHolder(const MutexHolder&) = delete;
    MutexHolder& operator=(const MutexHolder&) = delete;

    bool held() const { return held_; }
    void letGo()
    {
        SetEvent(letGo_);
        if (thread_.joinable()) thread_.join();
    }

private:
    HANDLE taken_ = nullptr;
    HANDLE letGo_ = nullptr;
    std::thread thread_;
    bool held_ = false;
};

TEST(RegistryBusyTest, AWriteWaitsInMemoryWhileAnotherCopyHoldsTheMutex)
{
    TemporaryPlace where;
    setText(where.keyPath("Best"), "100");
    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    MutexHolder other(where.place().mutexName, false);
    ASSERT_TRUE(other.held());

    EXPECT_EQ(storeBestScore(500, store), WriteOutcome::Queued);
    store.writeSetting("Tileset", "3");
    EXPECT_EQ(log.retries, 2) << "each queued write asks for a retry";
    EXPECT_TRUE(log.has("held by another copy"));
    EXPECT_TRUE(store.hasQueued());
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Best"))), "100") << "nothing reaches the registry yet";
    EXPECT_FALSE(rawDefault(where.keyPath("Tileset")).present);
    // This run reads what it queued, and a lower best gives way to the queued one.
    EXPECT_EQ(readBestScore(store), 500);
    EXPECT_EQ(store.readSetting("Tileset"), 3);
    EXPECT_EQ(storeBestScore(300, store), WriteOutcome::Declined);
    EXPECT_FALSE(store.writeQueued(0));

    other.letGo();
    EXPECT_TRUE(store.writeQueued(5000));
    EXPECT_FALSE(store.hasQueued());
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Best"))), "500");
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Tileset"))), "3");
}

// Another copy wrote a higher best while this one's waited: the queued one gives way.
TEST(RegistryBusyTest, AQueuedBestGivesWayToAHigherOneWrittenMeanwhile)
{
    TemporaryPlace where;
    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    {
        MutexHolder other(where.place().mutexName, false);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(storeBestScore(500, store), WriteOutcome::Queued);
        setText(where.keyPath("Best"), "900");
    }
    EXPECT_TRUE(store.writeQueued(5000));
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Best"))), "900");
}

// A queued group write runs at the store's end against the group as it is then.
TEST(RegistryBusyTest, TheExitWritesWhatWaitsOnceTheMutexIsFree)
{
    TemporaryPlace where;
    setText(where.keyPath("Scores\\1"), "kept");
    MutexHolder other(where.place().mutexName, false);
    ASSERT_TRUE(other.held());
    std::thread letGoSoon;
    {
        HookLog log;
        RegistryStore store(log.hooks(), where.place());
        EXPECT_EQ(store.writeGroupIf("Scores",
                                     [](GroupEntries entries) -> std::optional<GroupEntries> {
                                         entries.emplace_back("2", "added");
                                         return entries;
                                     }),
                  WriteOutcome::Queued);
        // Let go while the store's end waits for the mutex.
        letGoSoon = std::thread([&other] { other.letGo(); });
    }
    letGoSoon.join();
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Scores\\1"))), "kept");
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Scores\\2"))), "added");
}

TEST(RegistryBusyTest, AnAbandonedMutexCountsAsTaken)
{
    TemporaryPlace where;
    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    MutexHolder killed(where.place().mutexName, true);
    ASSERT_TRUE(killed.held());
    EXPECT_EQ(storeBestScore(77, store), WriteOutcome::Written);
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Best"))), "77");
    EXPECT_TRUE(log.has("taken over"));
    EXPECT_EQ(storeBestScore(78, store), WriteOutcome::Written) << "and the next write takes it as usual";
}

// Another program holds an object of the mutex's name that is no mutex: nothing is written, the
// failure says so, and nothing hangs.
TEST(RegistryBusyTest, ANameHeldByAnotherKindOfObjectFailsTheWrite)
{
    TemporaryPlace where;
    const HANDLE squatter = CreateEventW(nullptr, TRUE, FALSE, where.place().mutexName.c_str());
    ASSERT_NE(squatter, nullptr);
    HookLog log;
    {
        RegistryStore store(log.hooks(), where.place());
        EXPECT_EQ(storeBestScore(10, store), WriteOutcome::Failed);
        EXPECT_EQ(storeBestScore(0, store), WriteOutcome::Declined);
        EXPECT_FALSE(store.withLock(0, [](const std::string&) {}));
        EXPECT_EQ(readBestScore(store), 0);
    }
    CloseHandle(squatter);
    EXPECT_TRUE(log.has("cannot make the mutex"));
    EXPECT_FALSE(rawDefault(where.keyPath("Best")).present);
}

TEST(RegistryLockTest, WithLockMakesTheFolderAndRunsUnderTheMutex)
{
    TemporaryPlace where;
    const std::string folder = where.place().filesFolder + "\\Orvane";
    RegistryPlace place = where.place();
    place.filesFolder = folder;
    HookLog log;
    RegistryStore store(log.hooks(), place);
    std::string given;
    EXPECT_TRUE(store.withLock(1000, [&](const std::string& f) {
        given = f;
        // Another copy's wait for the mutex meanwhile finds it held.
        const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, where.place().mutexName.c_str());
        ASSERT_NE(mutex, nullptr);
        std::thread([mutex] { EXPECT_EQ(WaitForSingleObject(mutex, 0), static_cast<DWORD>(WAIT_TIMEOUT)); }).join();
        CloseHandle(mutex);
    }));
    EXPECT_EQ(given, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    MutexHolder other(where.place().mutexName, false);
    ASSERT_TRUE(other.held());
    bool ran = false;
    EXPECT_FALSE(store.withLock(20, [&](const std::string&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.has("within 20 ms"));
}

// Without a folder of its own the store keeps the game's files in %APPDATA%\Orvane, as the kept
// game's store names them; without APPDATA there is none, and nothing runs.
TEST(RegistryLockTest, TheGamesFilesLieInAppDataOrvane)
{
    TemporaryPlace where;
    RegistryPlace place = where.place();
    place.filesFolder.clear();
    const std::string appData = where.place().filesFolder + "\\Roaming";
    const wchar_t* const before = _wgetenv(L"APPDATA");
    const std::wstring previous = before == nullptr ? L"" : before;
    ASSERT_EQ(_wputenv_s(L"APPDATA", wideOf(appData).c_str()), 0);
    HookLog log;
    RegistryStore store(log.hooks(), place);
    std::string given;
    EXPECT_TRUE(store.withLock(1000, [&](const std::string& folder) {
        given = folder;
        EXPECT_TRUE(writeReplacing(folder + "/Klotzfall.game", "kept").done);
    }));
    EXPECT_EQ(given, appData + "\\Orvane");
    EXPECT_TRUE(std::filesystem::is_regular_file(appData + "\\Orvane\\Klotzfall.game"));

    ASSERT_EQ(_wputenv_s(L"APPDATA", L""), 0);
    bool ran = false;
    EXPECT_FALSE(store.withLock(1000, [&](const std::string&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.has("APPDATA"));
    _wputenv_s(L"APPDATA", previous.c_str());
}

// A real process of this program, started with the race writer's arguments.
class Child {
public:
    explicit Child(const std::wstring& arguments)
    {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring line = L"\"" + std::wstring(self) + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != 0;
        if (started_) CloseHandle(process_.hThread);
    }
    ~Child()
    {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hProcess);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return started_; }
    // The exit code, or none when it did not end within waitMs.
    std::optional<DWORD> exitCode(DWORD waitMs) const
    {
        if (WaitForSingleObject(process_.hProcess, waitMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// Two copies end games at once, each storing its best and entering its rows: neither loses the
// other's best score nor a row of the table.
TEST(RegistryTwoCopiesTest, RacingCopiesKeepTheHigherBestAndEveryRankingRow)
{
    TemporaryPlace where;
    const RaceOrder orders[] = {{2000, 1}, {2001, 2}};
    std::vector<std::unique_ptr<Child>> copies;
    for (const RaceOrder& order : orders) {
        copies.push_back(std::make_unique<Child>(raceArguments(where.place(), order)));
        ASSERT_TRUE(copies.back()->started());
    }
    for (const auto& copy : copies) EXPECT_EQ(copy->exitCode(120000), std::optional<DWORD>(0));

    std::vector<std::int32_t> all;
    for (const RaceOrder& order : orders) {
        const std::vector<std::int32_t> scores = raceScores(order);
        all.insert(all.end(), scores.begin(), scores.end());
    }
    std::sort(all.rbegin(), all.rend());

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(readBestScore(store), all.front());
    std::vector<std::string> problems;
    const ScoreTable table = scoreTableFrom(store.readGroup(kScoresGroup), kRaceNow, -1, problems);
    EXPECT_TRUE(problems.empty());
    std::vector<std::int32_t> ranked;
    for (const ScoreRow& row : table) ranked.push_back(row.score);
    EXPECT_EQ(ranked, std::vector<std::int32_t>(all.begin(), all.begin() + kScoreTableRows));
}

}  // namespace
