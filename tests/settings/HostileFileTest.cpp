// What stands at the settings file's place, or beside it, is not always a sane file of ours.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

#include "game/GameState.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"
#include "tests/settings/StoreTestSupport.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

bool isFifo(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// A FIFO would block open() until a writer comes; neither reads nor writes may wait for it, and it
// stays a FIFO. The same through a link.
TEST(HostileFileTest, AFifoIsNeitherReadNorReplaced)
{
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "link to a FIFO" : "FIFO");
        SettingsFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
        const QString fifo = throughLink ? folder.root() + QStringLiteral("/fifo") : folder.confPath();
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (throughLink) {
            ASSERT_TRUE(QFile::link(fifo, folder.confPath()));
        }

        EXPECT_TRUE(finishesWithin(10000, [] {
            SettingsStore store;
            GameState state;
            readOptions(state, store);
            store.writeSetting("Tileset", "3");
            return state.tilesetId == GameState().tilesetId && storeBestScore(10, store) == WriteOutcome::Failed &&
                   store.readSetting("Tileset") == std::nullopt;
        }));
        EXPECT_TRUE(isFifo(fifo));
        if (throughLink) {
            EXPECT_TRUE(QFileInfo(folder.confPath()).isSymLink());
        }
    }
}

// A link to a device node (made here, so that nothing of the system's is at stake) stays a link
// to that node: a write must not put a text file in its place.
TEST(HostileFileTest, ALinkToADeviceNodeIsNeverReplaced)
{
    if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    SettingsFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    const QString node = folder.root() + QStringLiteral("/null");
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    ASSERT_TRUE(QFile::link(node, folder.confPath()));

    SettingsStore store;
    store.writeSetting("Tileset", "3");
    EXPECT_EQ(storeBestScore(10, store), WriteOutcome::Failed);

    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(node).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder.confPath()).isSymLink());
    EXPECT_EQ(store.readSetting("Tileset"), std::nullopt);
}

// A 100 MB settings file counts as damaged: reads find nothing (its Tileset=5 is never parsed), and
// the next write starts the file afresh with what it writes. bench_settings measures the read.
TEST(HostileFileTest, AHugeFileIsNotReadAndIsStartedAfresh)
{
    constexpr qint64 kHugeBytes = 100LL * 1000 * 1000;
    SettingsFolder folder;
    {
        QDir().mkpath(folder.folderPath());
        QFile file(folder.confPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray chunk("[General]\nTileset=5\n");
        while (chunk.size() < (1 << 20)) chunk += "Junk" + QByteArray::number(chunk.size()) + "=xyz\n";
        for (qint64 written = 0; written < kHugeBytes; written += chunk.size())
            ASSERT_EQ(file.write(chunk), chunk.size());
    }
    SettingsStore store;
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(state.tilesetId, GameState().tilesetId);

    store.writeSetting("FontColor", "1");
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "FontColor=1"}));
    EXPECT_EQ(store.readSetting("FontColor"), 1);
}

// A serialized value whose stream claims gigabytes (found by the fuzzer): it is never parsed, so
// nothing is allocated for it. Such keys read as absent; a write keeps their lines as they are.
TEST(HostileFileTest, ASerializedValueIsNeverParsed)
{
    SettingsFolder folder;
    // [General], MAINFON=1, 2, TileseisPaintResh=(3), FontColor=@Variant(...), Best=@Invqlid()
    const QByteArray before = QByteArray::fromBase64(
        "W0dlbmVyYWxdCk1BSU5GT049MSwgMgpUaWxlc2Vpc1BhaW50UmVzaD0oMykKRm9udENvbG9yPUBWYXJp"
        "YW50KFwwXDBcMFx0MlwwXDBcMKSHMSkKQmVzdD1ASW52cWxpZCgpCg==");
    folder.writeConf(before);
    SettingsStore store;
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(state.themeId, GameState().themeId);
    EXPECT_EQ(store.readSetting("FontColor"), std::nullopt);
    EXPECT_EQ(store.readSetting("Best"), 0) << "no serialized form is spelled so, and Qt reads it as text";
    store.writeSetting("Tileset", "2");
    EXPECT_EQ(folder.confBytes(), before + "Tileset=2\n");
    EXPECT_EQ(store.readSetting("FontColor"), std::nullopt);
}

// The marker spelled so that only unescaping shows it. The stream after it is the one the fuzzer
// found, a list claiming gigabytes of elements; had any of these reached Qt's variant parser, the
// allocation would end the test.
struct SpelledMarker {
    const char* name;
    QByteArray value;
};

void PrintTo(const SpelledMarker& c, std::ostream* os) { *os << c.name; }

const QByteArray kHugeStream = QByteArray(
    "(\\0\\0\\0\\t2\\0\\0\\0\xa4\x87"
    "1)");

class SpelledMarkerTest : public testing::TestWithParam<SpelledMarker> {};

TEST_P(SpelledMarkerTest, NothingIsReadForTheKeyAndAWriteKeepsItsLine)
{
    SettingsFolder folder;
    const QByteArray before = "[General]\nTileset=3\nFontColor=" + GetParam().value + "\nSoundOn=1\n";
    folder.writeConf(before);
    {
        SettingsStore store;
        EXPECT_EQ(store.readSetting("FontColor"), std::nullopt);
        EXPECT_EQ(store.readSetting("Tileset"), 3);
        EXPECT_EQ(store.readSetting("SoundOn"), 1);
        store.writeSetting("MAINFON", "0");
    }
    // Qt's reader is not let near the result: the line it would parse is still there.
    EXPECT_EQ(folder.confBytes(), before + "MAINFON=0\n");
    SettingsStore nextRun;
    EXPECT_EQ(nextRun.readSetting("MAINFON"), 0);
    EXPECT_EQ(nextRun.readSetting("Tileset"), 3);
    EXPECT_EQ(nextRun.readSetting("FontColor"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Spellings, SpelledMarkerTest,
                         testing::Values(SpelledMarker{"Plain", "@Variant" + kHugeStream},
                                         SpelledMarker{"HexEscape", "\\x40Variant" + kHugeStream},
                                         SpelledMarker{"LongHexEscape", "\\x0040Variant" + kHugeStream},
                                         SpelledMarker{"OctalEscape", "\\100Variant" + kHugeStream},
                                         SpelledMarker{"Quoted", "\"@Variant" + kHugeStream + "\""},
                                         SpelledMarker{"QuoteBeforeParenthesis", "@Variant\"" + kHugeStream + "\""},
                                         SpelledMarker{"ListElement", "1, @Variant" + kHugeStream},
                                         SpelledMarker{"QuotedListElement", "1, \"\\x40Variant" + kHugeStream + "\""},
                                         SpelledMarker{"BlanksBefore", "   \t@Variant" + kHugeStream},
                                         SpelledMarker{"ContinuedLine", "\\\n@Variant" + kHugeStream},
                                         SpelledMarker{"DateTime", "@DateTime" + kHugeStream},
                                         SpelledMarker{"OctalDateTime", "\\100DateTime" + kHugeStream}),
                         [](const testing::TestParamInfo<SpelledMarker>& info) {
                             return std::string(info.param.name);
                         });

// Keys missing from the user's file are not looked up in the organization-wide file beside it:
// Best=-1 there would block every best score.
TEST(HostileFileTest, OnlyTheUsersOwnFileIsRead)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nTileset=2\n");
    QFile orgWide(folder.root() + QStringLiteral("/Orvane.conf"));
    ASSERT_TRUE(orgWide.open(QIODevice::WriteOnly));
    orgWide.write("[General]\nBest=-1\nMAINFON=3\n");
    orgWide.close();

    SettingsStore store;
    EXPECT_EQ(store.readSetting("MAINFON"), std::nullopt);
    EXPECT_EQ(storeBestScore(10, store), WriteOutcome::Written);
    EXPECT_EQ(readBestScore(store), 10);
}

}  // namespace
