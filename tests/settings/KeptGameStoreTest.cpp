// The kept game's file beside the settings, on real files: stored by copy and rename, taken (read
// and removed) in one step under the settings file's lock, by one of two copies started at once.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

#include "settings/KeptGameStore.h"
#include "settings/PendingWrites.h"
#include "settings/SettingsStore.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/KeptGamePrint.h"
#include "tests/settings/LockHolder.h"
#include "tests/settings/SeededGame.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

constexpr int kProcessTimeoutMs = 60000;

QString gamePath(const SettingsFolder& folder) { return folder.folderPath() + QStringLiteral("/Klotzfall.game"); }

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper: the
// calling test runs on without the file. QFile's destructor flushes and closes, so the bytes are
// there before the caller's store looks.
void writeGameFile(const SettingsFolder& folder, const QByteArray& bytes)
{
    // QFile::open() makes no folders, and a test may call this before a store has made any.
    QDir().mkpath(folder.folderPath());
    QFile file(gamePath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Files beside the kept one that a write left behind: none may stay.
QStringList leftBeside(const SettingsFolder& folder)
{
    // Without QDir::Hidden a leftover whose name begins with a dot would go unseen. A lock file
    // still lying beside the settings counts as a leftover too, since only the two names below are
    // taken out.
    QStringList names = QDir(folder.folderPath()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("Klotzfall.game"));
    names.removeAll(QStringLiteral("Klotzfall.conf"));
    return names;
}

// The first take must give back a game equal to the stored one and remove the file; the second
// finds nothing and must treat that as an ordinary start, without a warning.
TEST(KeptGameStoreTest, AStoredGameIsTakenOnceAndThenGone)
{
    SettingsFolder folder;
    SettingsStore store;
    KeptByThisRun ours;
    const KeptGame kept = keptGameOf(seeded::gameUnderWay());
    // The store's own idea of the path is held against the one spelled out in gamePath(), as the
    // checks on the file below would otherwise look in the wrong place.
    EXPECT_EQ(QString::fromStdString(keptGameFileName()), gamePath(folder));
    ASSERT_TRUE(storeKeptGame(store, kept, ours));
    ASSERT_TRUE(QFileInfo::exists(gamePath(folder)));
    EXPECT_EQ(leftBeside(folder), QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder.confPath())) << "the settings file is no part of it";

    // Made only after the store call, so the list checked at the end holds what the two takes
    // logged and nothing earlier.
    CapturedWarnings warnings;
    const std::optional<KeptGame> taken = takeKeptGame(store).game;
    ASSERT_TRUE(taken.has_value()) << warnings.text();
    EXPECT_EQ(*taken, kept);
    EXPECT_FALSE(QFileInfo::exists(gamePath(folder)));
    EXPECT_FALSE(takeKeptGame(store).game.has_value());
    EXPECT_TRUE(warnings.messages().isEmpty()) << "no kept game is no fault: " << warnings.text();
}

TEST(KeptGameStoreTest, AStoreReplacesTheKeptGameAndLeavesTheSettingsAlone)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nKeepGame=1\nBest=70\n");
    SettingsStore store;
    KeptByThisRun ours;
    KeptGame first = keptGameOf(seeded::gameUnderWay());
    ASSERT_TRUE(storeKeptGame(store, first, ours));
    KeptGame second = first;
    // The two games differ in this one field, so the comparison at the end can tell which of them
    // the file held.
    second.playTicks += 100;
    ASSERT_TRUE(storeKeptGame(store, second, ours));
    // Compared byte for byte, so even a rewrite of the settings with the same values in another
    // order would fail.
    EXPECT_EQ(folder.confBytes(), QByteArray("[General]\nKeepGame=1\nBest=70\n"));
    EXPECT_EQ(leftBeside(folder), QStringList());
    EXPECT_EQ(takeKeptGame(store).game, std::optional<KeptGame>(second));
}

// Three drops meet three states: a kept file, which goes; nothing at all, which is no fault; and a
// folder of that name, which stays.
TEST(KeptGameStoreTest, ADropRemovesTheKeptGameAndLeavesWhatIsNoFile)
{
    SettingsFolder folder;
    SettingsStore store;
    KeptByThisRun ours;
    ASSERT_TRUE(storeKeptGame(store, keptGameOf(seeded::gameUnderWay()), ours));
    CapturedWarnings warnings;
    dropKeptGame(store, ours);
    EXPECT_FALSE(QFileInfo::exists(gamePath(folder)));
    dropKeptGame(store, ours);
    // Checked before the folder is made, so whatever the third drop logs is not judged here.
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text();
    ASSERT_TRUE(QDir().mkpath(gamePath(folder)));
    dropKeptGame(store, ours);
    EXPECT_TRUE(QFileInfo(gamePath(folder)).isDir());
}

TEST(KeptGameStoreTest, AGameThatCannotBePlayedOnIsNotKept)
{
    SettingsFolder folder;
    SettingsStore store;
    KeptByThisRun ours;
    CapturedWarnings warnings;
    // A default GameState stands for a game that was never under way. The refusal shows both in
    // the answer and in the absence of a file.
    EXPECT_FALSE(storeKeptGame(store, keptGameOf(klotzfall::game::GameState()), ours));
    EXPECT_FALSE(QFileInfo::exists(gamePath(folder)));
    EXPECT_TRUE(warnings.any(QStringLiteral("not kept"))) << warnings.text();
}

TEST(KeptGameStoreTest, AFileThatHoldsNoGameIsRemovedWithAWarning)
{
    const std::string good = formatKeptGame(keptGameOf(seeded::gameUnderWay()));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* warning;
    };
    // Each case spoils a different thing. The first puts a minus before the score, so 120 would
    // become -120; the second raises the format number from 1 to 7; the last leaves the good text
    // whole and appends 1,048,576 bytes, so that size alone is the reason to refuse it.
    const Case cases[] = {
        {"damaged", QByteArray::fromStdString(good).replace("score=", "score=-"), "negative"},
        {"newer format", QByteArray::fromStdString(good).replace("game 1", "game 7"), "newer version"},
        {"not ours", QByteArray("\x89PNG\r\n\x1a\n", 8), "not a kept game"},
        {"oversized", QByteArray::fromStdString(good) + QByteArray(1 << 20, 'x'), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        writeGameFile(folder, c.bytes);
        SettingsStore store;
        // Captured messages sit in one static list that the destructor clears, so an object for
        // each case keeps one case's warning from satisfying the next.
        CapturedWarnings warnings;
        EXPECT_FALSE(takeKeptGame(store).game.has_value());
        // The log must tell both the cause and what follows from it; the two texts are looked for
        // separately and may stand in one message or in two.
        EXPECT_TRUE(warnings.any(QString::fromLatin1(c.warning))) << warnings.text();
        EXPECT_TRUE(warnings.any(QStringLiteral("a new game starts"))) << warnings.text();
        EXPECT_FALSE(QFileInfo::exists(gamePath(folder)));
    }
}

TEST(KeptGameStoreTest, WhatIsNoRegularFileIsLeftWhereItIs)
{
    SettingsFolder folder;
    // This makes a folder at the very path of the kept game. Neither the take nor the store may
    // remove or replace it.
    ASSERT_TRUE(QDir().mkpath(gamePath(folder)));
    SettingsStore store;
    KeptByThisRun ours;
    CapturedWarnings warnings;
    EXPECT_FALSE(takeKeptGame(store).game.has_value());
    EXPECT_TRUE(warnings.any(QStringLiteral("no regular file"))) << warnings.text();
    EXPECT_FALSE(storeKeptGame(store, keptGameOf(seeded::gameUnderWay()), ours));
    EXPECT_TRUE(QFileInfo(gamePath(folder)).isDir());
}

// The player's own link at the kept game's place, as at the settings file's: written through, the
// start takes the file it leads to and leaves the link for the next exit. A link that leads
// nowhere usable keeps nothing, and says so.
TEST(KeptGameStoreTest, ThePlayersOwnLinkIsWrittenThroughAndStays)
{
    SettingsFolder folder;
    const QString dotfiles = folder.root() + QStringLiteral("/dotfiles");
    const QString target = dotfiles + QStringLiteral("/Klotzfall.game");
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    ASSERT_TRUE(QDir().mkpath(dotfiles));
    // A relative target is resolved from the folder the link lies in, so this leads up to the root
    // and into dotfiles. That folder exists, but the file does not yet.
    ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/Klotzfall.game"), gamePath(folder)));
    SettingsStore store;
    KeptByThisRun ours;
    const KeptGame kept = keptGameOf(seeded::gameUnderWay());
    CapturedWarnings warnings;

    // The second round starts as the first did, with a link that leads to nothing, but this time
    // because a take removed the file. It shows that exit and start can go on alternating over the
    // same link.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the link leads to nothing yet" : "the start took the file");
        ASSERT_TRUE(storeKeptGame(store, kept, ours)) << warnings.text();
        // symLinkTarget() answers an absolute path even for a relative link, hence the comparison
        // with the full target.
        EXPECT_EQ(QFileInfo(gamePath(folder)).symLinkTarget(), target) << "the link stays";
        EXPECT_TRUE(QFileInfo(target).isFile());
        EXPECT_EQ(takeKeptGame(store).game, std::optional<KeptGame>(kept));
        // isSymLink() looks at the link itself, whereas exists() follows it and would answer false
        // now that the target is gone.
        EXPECT_TRUE(QFileInfo(gamePath(folder)).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(target)) << "taken, so that no other start plays it";
    }
    // Checked before the link is changed, because the store that follows is meant to warn.
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text();

    ASSERT_TRUE(QFile::remove(gamePath(folder)));
    // Here the folder is missing as well as the file, unlike in the rounds above, so there is
    // nowhere to write through to.
    ASSERT_TRUE(QFile::link(dotfiles + QStringLiteral("/missing/Klotzfall.game"), gamePath(folder)));
    EXPECT_FALSE(storeKeptGame(store, kept, ours));
    EXPECT_TRUE(warnings.any(QStringLiteral("the game is not kept"))) << warnings.text();
    EXPECT_TRUE(QFileInfo(gamePath(folder)).isSymLink());
}

// Why a link is not followed names the paths it leads through, which anyone who can plant the link
// chooses: the log shows that reason escaped, apart from what comes before and after it.
TEST(KeptGameStoreTest, WhyALinkIsNotFollowedReachesTheLogEscaped)
{
    SettingsFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    // Printed raw, this sequence sets a terminal's window title. It becomes part of a folder name
    // in the link's target, and so part of the reason that is logged.
    const QString escape = QStringLiteral("\x1b]0;title\x07");
    ASSERT_TRUE(QFile::link(folder.root() + QStringLiteral("/missing") + escape + QStringLiteral("/Klotzfall.game"),
                            gamePath(folder)));
    SettingsStore store;
    KeptByThisRun ours;
    CapturedWarnings warnings;
    EXPECT_FALSE(takeKeptGame(store).game.has_value());
    EXPECT_FALSE(storeKeptGame(store, keptGameOf(seeded::gameUnderWay()), ours));
    // The pending file's link alike, at an exit that leaves writes there and at the next start.
    const QString pending = folder.folderPath() + QStringLiteral("/Klotzfall.pending");
    // The pending file's link gets the same target, so its warnings must carry the same escaped
    // text.
    ASSERT_TRUE(QFile::link(QFileInfo(gamePath(folder)).symLinkTarget(), pending));
    PendingWrites waiting;
    waiting.best = 5;
    EXPECT_FALSE(store.addPending(waiting).written);
    // Constructing a store is enough to make it look at the pending file, so this object is not
    // used further.
    const SettingsStore nextStart;
    const QStringList told = warnings.messages().filter(QStringLiteral("no regular file"));
    // One line each from the take, the store, addPending() and the construction of nextStart.
    ASSERT_EQ(told.size(), 4) << warnings.text();
    for (const QString& line : told) {
        EXPECT_FALSE(line.contains(QChar(0x1b)) || line.contains(QChar(0x07))) << line.toStdString();
        // Looking for the escaped spelling too keeps a log that merely dropped the path from
        // passing.
        EXPECT_TRUE(line.contains(QStringLiteral("missing\\x1b]0;title\\x07"))) << line.toStdString();
        // The reason opens with a quotation mark after the dash, which sets it apart from the
        // message around it.
        EXPECT_TRUE(line.contains(QStringLiteral("- \"the link "))) << line.toStdString();
    }
}

TEST(KeptGameStoreTest, WhileAnotherCopyHoldsTheLockTheGameStaysForALaterStart)
{
    SettingsFolder folder;
    SettingsStore store;
    KeptByThisRun ours;
    const KeptGame kept = keptGameOf(seeded::gameUnderWay());
    ASSERT_TRUE(storeKeptGame(store, kept, ours));
    {
        LockHolder holder(folder.root());
        ASSERT_TRUE(holder.isHolding());
        QElapsedTimer clock;
        clock.start();
        const KeptGameTake taken = takeKeptGame(store);
        EXPECT_FALSE(taken.game.has_value());
        // An empty game alone could also mean that none was kept; busy tells the caller that one
        // may still be there.
        EXPECT_TRUE(taken.busy);
        // The two seconds on top of the store's own limit leave room for a slow machine.
        EXPECT_LT(clock.elapsed(), kTakeKeptGameWaitMs + 2000) << "the start waits a bounded time";
        EXPECT_TRUE(QFileInfo::exists(gamePath(folder)));
    }
    // The holder ended with the scope above, so this take gets the lock and finds the game
    // untouched by the failed attempt.
    EXPECT_EQ(takeKeptGame(store).game, std::optional<KeptGame>(kept));
}

// Two copies of the game start at the same moment on one kept game, each in a process of its own;
// again and again, so that their takes meet.
TEST(KeptGameStoreTest, OfTwoCopiesStartedAtOnceExactlyOneResumes)
{
    SettingsFolder folder;
    SettingsStore store;
    KeptByThisRun ours;
    const KeptGame kept = keptGameOf(seeded::gameUnderWay());
    const QByteArray resumed = "resumed " + QByteArray::number(kept.score);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // The winner of the round before removed the file, so each round needs a new one.
        ASSERT_TRUE(storeKeptGame(store, kept, ours));
        // QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 2; ++i) {
            auto& copy = copies.emplace_back(std::make_unique<QProcess>());
            // Warnings go to the test's own error output, which leaves only the answer on the
            // standard output read below.
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                        {folder.root(), QStringLiteral("take"), QStringLiteral("go")});
            ASSERT_TRUE(copy->waitForStarted(kProcessTimeoutMs));
        }
        for (auto& copy : copies) copy->write("go\n");
        QByteArrayList answers;
        for (auto& copy : copies) {
            // A copy that runs out of time is killed and the round goes on; what it had printed by
            // then is still compared.
            if (!copy->waitForFinished(kProcessTimeoutMs)) copy->kill();
            answers.append(copy->readAllStandardOutput().trimmed());
        }
        // Either copy may win, so the answers are sorted: "new" comes before "resumed" whichever
        // process gave it. Two equal answers, both resumed or both new, fail the comparison.
        std::sort(answers.begin(), answers.end());
        EXPECT_EQ(answers, (QByteArrayList{"new", resumed}));
        EXPECT_FALSE(QFileInfo::exists(gamePath(folder)));
    }
}

}  // namespace
