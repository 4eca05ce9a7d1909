#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "game/GameState.h"
#include "settings/GameSettings.h"
#include "settings/PlainIni.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/settings/WarningLog.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

TEST(SettingsStoreTest, EachWriteLeavesOneDecimalTextLinePerKey)
{
    struct Write {
        const char* key;
        const char* text;
    };
    const Write writes[] = {
        {"Tileset", "5"},        {"FontColor", "1"}, {"MAINFON", "3"}, {"SoundOn", "1"},
        {"Best", "-2147483648"}, {"Tileset", "0"},   {"SoundOn", "0"}, {"Best", "4711"},
    };
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    SettingsStore store;
    for (const Write& w : writes) store.writeSetting(w.key, w.text);

    // A key is added at the end of [General] when first written, and keeps its line after.
    EXPECT_EQ(folder.confLines(),
              (QByteArrayList{"[General]", "Tileset=0", "FontColor=1", "MAINFON=3", "SoundOn=0", "Best=4711"}));
    EXPECT_TRUE(QFileInfo(folder.root() + "/Orvane/Klotzfall.conf").isFile());
}

TEST(SettingsStoreTest, EveryWriteReachesTheDiskAtOnce)
{
    SettingsFolder folder;
    SettingsStore store;
    store.writeSetting("Tileset", "4");
    EXPECT_EQ(folder.valueOnDisk("Tileset"), QVariant(QStringLiteral("4")));
    store.writeSetting("Tileset", "6");
    EXPECT_EQ(folder.valueOnDisk("Tileset"), QVariant(QStringLiteral("6")));

    SettingsStore nextRun;
    GameState state;
    readOptions(state, nextRun);
    EXPECT_EQ(state.tilesetId, 149);
}

TEST(SettingsStoreTest, ReadsWhatAnotherCopyWroteSince)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=10\n");
    SettingsStore store;
    ASSERT_EQ(readBestScore(store), 10);
    // A different size, so the change shows even within the same millisecond.
    folder.writeConf("[General]\nBest=12345\n");
    EXPECT_EQ(readBestScore(store), 12345);
}

// The settings folder cannot be created: a plain file stands where it belongs. Nothing is stored,
// nothing is reported, and reads carry on with the defaults.
TEST(SettingsStoreTest, AFolderThatCannotBeCreatedAbsorbsEveryWrite)
{
    SettingsFolder folder;
    {
        QFile blocker(folder.folderPath());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    SettingsStore store;
    store.writeSetting("Tileset", "3");
    EXPECT_EQ(storeBestScore(0, store), WriteOutcome::Declined);
    EXPECT_EQ(storeBestScore(50, store), WriteOutcome::Failed) << "a greater score that cannot be written says so";

    EXPECT_EQ(store.readSetting("Tileset"), std::nullopt);
    EXPECT_EQ(readBestScore(store), 0);
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(state.tilesetId, 130);
    EXPECT_TRUE(QFileInfo(folder.folderPath()).isFile());
}

// The folder is made read-only and the store used by a process that may not write there; as root
// that process gives up its rights first, since root writes into read-only folders.
TEST(SettingsStoreTest, AReadOnlyFolderKeepsTheStoredValues)
{
    constexpr uid_t kNobody = 65534;
    SettingsFolder folder;
    folder.writeConf("[General]\nTileset=2\nBest=70\n");
    const QByteArray before = folder.confBytes();
    if (::geteuid() == 0) {
        for (const QString& path : {folder.root(), folder.folderPath(), folder.confPath()})
            ASSERT_EQ(::chown(path.toLocal8Bit().constData(), kNobody, kNobody), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(folder.folderPath(), QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_TRUE(finishesWithin(15000, [&] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return false;
        if (::access(folder.folderPath().toLocal8Bit().constData(), W_OK) == 0) return false;
        SettingsStore store;
        store.writeSetting("Tileset", "8");
        const bool failed = storeBestScore(90, store) == WriteOutcome::Failed;
        GameState state;
        readOptions(state, store);
        return failed && state.tilesetId == 145 && readBestScore(store) == 70;
    })) << "a failed write must say so and leave what is read as it was";
    EXPECT_EQ(folder.confBytes(), before);
    QFile::setPermissions(folder.folderPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SettingsStoreTest, AFailedWriteLeavesTheFileAndWhatIsReadUnchanged)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=100\n");
    SettingsStore store;
    ASSERT_EQ(readBestScore(store), 100);
    const QByteArray before = folder.confBytes();
    {
        FileSizeLimit limit;
        EXPECT_EQ(storeBestScore(2000, store), WriteOutcome::Failed);
        store.writeSetting("MAINFON", "0");
    }
    EXPECT_EQ(folder.confBytes(), before);
    EXPECT_EQ(readBestScore(store), 100);
    EXPECT_EQ(store.readSetting("MAINFON"), std::nullopt);
    SettingsStore another;
    EXPECT_EQ(readBestScore(another), 100);

    // The failed values must not ride along with the next write that succeeds.
    store.writeSetting("Tileset", "3");
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=100", "Tileset=3"}));
}

// Comments, values the reader leaves out, a group it does not know and CR LF line ends: a write
// changes its own line, or adds one, and keeps every other byte.
TEST(SettingsStoreTest, AWriteChangesOnlyTheLineOfItsKey)
{
    const QByteArray head = "; kept by hand\r\n[General]\r\nTileset=1\r\n";
    const QByteArray middle = "FontColor=@Variant(\\0\\0\\0\\x7f)\r\nnote=@2, keep me ; why\r\n";
    const QByteArray tail = "\r\n[%2F]\r\nBest=3\r\n\r\n[Other]\r\nx=\"y\"\r\n";
    SettingsFolder folder;
    folder.writeConf(head + middle + tail);
    SettingsStore store;
    store.writeSetting("Tileset", "5");
    EXPECT_EQ(folder.confBytes(), head.chopped(3) + "5\r\n" + middle + tail);
    EXPECT_EQ(storeBestScore(10, store), WriteOutcome::Written) << "[%2F] holds the group \"//\", not [General]";
    EXPECT_EQ(folder.confBytes(), head.chopped(3) + "5\r\n" + middle + "Best=10\r\n" + tail);
    EXPECT_EQ(store.readSetting("Tileset"), 5);
    EXPECT_EQ(store.readSetting("FontColor"), std::nullopt);
}

TEST(SettingsStoreTest, TheTextsOfAGroupAreItsOwnWholeAndLists)
{
    SettingsFolder folder;
    folder.writeConf(
        "[General]\nControls=x\n[Controls]\nDrop=Return\nNewGame=N, Ctrl+N\nPause=\"P, F5\"\n"
        "Turn=@Variant(\\0\\0\\0\\x7f)\nLong=0123456789ABCDEF\n[Controls2]\nDrop=x\n"
        "[Controls/Sub]\nDrop=y\n");
    SettingsStore store;
    const std::map<std::string, std::string> expected = {
        {"Drop", "Return"},           {"NewGame", "N, Ctrl+N"}, {"Pause", "P, F5"},
        {"Long", "0123456789ABCDEF"}, {"Sub/Drop", "y"},
    };
    EXPECT_EQ(store.readTexts("Controls"), expected);
    EXPECT_TRUE(store.readTexts("Scores").empty());
    // The numbers' reads are as before, capacity included.
    EXPECT_EQ(store.readSetting("Controls/Long"), 123456);
}

// The reader refuses a file past the size cap, so a write that would grow the file past it is
// refused too: the file stays as it was, and every value in it with it.
TEST(SettingsStoreTest, AWriteNeverTakesTheFilePastTheSizeCap)
{
    QByteArray full = "[General]\nBest=77\nnote=";
    full += QByteArray(kMaxSettingsFileBytes - full.size() - 1, 'x') + '\n';
    ASSERT_EQ(full.size(), kMaxSettingsFileBytes);
    SettingsFolder folder;
    folder.writeConf(full);
    SettingsStore store;
    WarningLog warnings;

    store.writeSetting("Tileset", "3");
    EXPECT_EQ(folder.confBytes(), full);
    EXPECT_TRUE(warnings.has(QStringLiteral("past"))) << warnings.messages().join(u'\n').toStdString();
    EXPECT_EQ(readBestScore(store), 77);
    EXPECT_EQ(store.readSetting("Tileset"), std::nullopt);

    // A write that keeps the size lands; one that grows it by a byte does not.
    EXPECT_EQ(storeBestScore(78, store), WriteOutcome::Written);
    EXPECT_EQ(readBestScore(store), 78);
    EXPECT_EQ(storeBestScore(100, store), WriteOutcome::Failed) << "a best that is not in the file is never claimed";
    EXPECT_EQ(readBestScore(store), 78);
    EXPECT_EQ(folder.confBytes().size(), kMaxSettingsFileBytes);
}

// A file at the cap whose lines are not settings (random bytes, a log pasted in) would refuse every
// write for good: the lines no reader makes anything of go to make room, and every key, group and
// comment stays.
TEST(SettingsStoreTest, LinesThatAreNoSettingsMakeRoomAtTheSizeCap)
{
    std::mt19937 random(1);
    QByteArray noise;
    while (noise.size() < kMaxSettingsFileBytes) noise += char(random() & 0xFF);
    QByteArray junk = "; mine\n[General]\nBest=77\n[Scores]\n";
    for (int line = 0; junk.size() < kMaxSettingsFileBytes; ++line)
        junk += "pasted line " + QByteArray::number(line) + " of a log ; a comment\n";
    junk.truncate(kMaxSettingsFileBytes - 1);
    junk += '\n';
    for (const QByteArray& before : {noise, junk}) {
        SCOPED_TRACE(before == noise ? "random bytes" : "lines without keys");
        ASSERT_EQ(before.size(), kMaxSettingsFileBytes);
        SettingsFolder folder;
        folder.writeConf(before);
        SettingsStore store;
        WarningLog warnings;
        EXPECT_EQ(storeBestScore(2000000, store), WriteOutcome::Written)
            << warnings.messages().join(u'\n').toStdString();
        const QByteArray after = folder.confBytes();
        EXPECT_LE(after.size(), kMaxSettingsFileBytes);
        EXPECT_TRUE(warnings.has(QStringLiteral("to make room"))) << warnings.messages().join(u'\n').toStdString();
        QSettings::SettingsMap expected = parsePlainIni(before);
        expected.insert(QStringLiteral("Best"), QStringLiteral("2000000"));
        EXPECT_EQ(parsePlainIni(after), expected);
        QStringList keys = plainIniKeys(before) + QStringList{QStringLiteral("Best")};
        keys.sort();
        keys.removeDuplicates();
        EXPECT_EQ(plainIniKeys(after), keys) << "keys that are no text stay too";
        if (before == junk) {
            EXPECT_TRUE(after.startsWith("; mine\n[General]\nBest=2000000\n[Scores]\n; a comment\n"))
                << after.left(80).toStdString();
            EXPECT_EQ(after.count("; a comment\n"), junk.count("; a comment\n"));
        }
        EXPECT_EQ(readBestScore(store), 2000000);
    }
}

// A folder's name may hold anything, a terminal's escape sequence too: the log shows it escaped.
// Here a plain file stands where the game's folder belongs, which is told once.
TEST(SettingsStoreTest, AFoldersNameIsToldWithItsControlsEscaped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = QFile::encodeName(dir.path()) + "/a\x1b[2Jb\x9b";
    qputenv("XDG_CONFIG_HOME", home);
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    const int plain = ::open((home + "/Orvane").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(plain, 0);
    ::close(plain);
    {
        // Before the store: its start already looks into the folder, and each cause is told once.
        WarningLog warnings;
        SettingsStore store;
        store.writeSetting("Tileset", "1");
        const QString log = warnings.messages().join(u'\n');
        EXPECT_TRUE(log.contains(QStringLiteral("a\\x1b[2Jb\\x9b/Orvane\""))) << log.toStdString();
        EXPECT_FALSE(log.contains(QChar(0x1b))) << log.toStdString();
    }
    qputenv("XDG_CONFIG_HOME", previous);
}

// Read-only does not stop the game: the file is replaced by rename, as Qt's own settings replace
// it, and the new one is read-only again.
TEST(SettingsStoreTest, AReadOnlyFileIsWrittenAndStaysReadOnly)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nTileset=2\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.confPath()).constData(), 0444), 0);
    SettingsStore store;
    store.writeSetting("Best", "40");
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Tileset=2", "Best=40"}));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.confPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
}

struct StuckLock {
    const char* name;
    bool folderInTheWay;
    const char* contents;  // of the lock file
    qint64 ageSeconds;
    bool writeLands;
};

void PrintTo(const StuckLock& c, std::ostream* os) { *os << c.name; }

class StuckLockTest : public testing::TestWithParam<StuckLock> {};

// QSettings alone would wait 30 s for the first three and for ever for the folder.
TEST_P(StuckLockTest, AWriteNeverWaitsLongForALockFile)
{
    const StuckLock& c = GetParam();
    SettingsFolder folder;
    folder.writeConf("[General]\nTileset=2\n");
    const QString lockPath = folder.confPath() + QStringLiteral(".lock");
    if (c.folderInTheWay) {
        ASSERT_TRUE(QDir().mkpath(lockPath + QStringLiteral("/inside")));
    } else {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(c.contents);
        lock.flush();
        lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime);
    }

    EXPECT_TRUE(finishesWithin(15000, [] {
        SettingsStore store;
        store.writeSetting("Tileset", "5");
        return true;
    }));
    EXPECT_EQ(folder.valueOnDisk("Tileset"), QVariant(QString::fromLatin1(c.writeLands ? "5" : "2")));
    SettingsStore store;
    EXPECT_EQ(store.readSetting("Tileset"), c.writeLands ? 5 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, StuckLockTest,
    testing::Values(StuckLock{"FreshFromAnotherHost", false, "1\nKlotzfall\nanother-host.example\n", 0, true},
                    StuckLock{"OldFromAnotherHost", false, "1\nKlotzfall\nanother-host.example\n", 3600, true},
                    StuckLock{"LeftEmpty", false, "", 0, true}, StuckLock{"Unreadable", false, "\xff\xfe\x00", 0, true},
                    StuckLock{"FolderInTheWay", true, "", 0, false}),
    [](const testing::TestParamInfo<StuckLock>& info) { return std::string(info.param.name); });

}  // namespace
