#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Choices.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

constexpr int kOrange = 32787;
constexpr int kBlue = 32788;
constexpr int kGreen = 32791;

struct Loaded {
    int tilesetId;
    int fontColor;
    int backgroundId;
    int gridHidden;
    int nextHidden;
    int soundOff;
};

Loaded loadedFields(const GameState& s)
{
    return {s.tilesetId, s.fontColor, s.backgroundId, s.gridHidden, s.nextHidden, s.soundOff};
}

bool operator==(const Loaded& a, const Loaded& b)
{
    return a.tilesetId == b.tilesetId && a.fontColor == b.fontColor && a.backgroundId == b.backgroundId &&
           a.gridHidden == b.gridHidden && a.nextHidden == b.nextHidden && a.soundOff == b.soundOff;
}

void PrintTo(const Loaded& l, std::ostream* os)
{
    *os << "{tileset " << l.tilesetId << ", font " << l.fontColor << ", background " << l.backgroundId << ", grid "
        << l.gridHidden << ", next " << l.nextHidden << ", sound " << l.soundOff << "}";
}

constexpr Loaded kFirstRun{130, kBlue, 151, 0, 0, 0};

struct LoadCase {
    const char* name;
    const char* file;  // the whole settings file; nullptr for none at all
    Loaded expected;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class ReadOptionsFromFileTest : public testing::TestWithParam<LoadCase> {};

TEST_P(ReadOptionsFromFileTest, LandsEveryFieldByTheTable)
{
    const LoadCase& c = GetParam();
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    if (c.file) folder.writeConf(c.file);

    SettingsStore store;
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(loadedFields(state), c.expected);
}

// MAINFON tells an absent key (151 stays) from a text read as 0 (131) and from an unknown number
// (152), so the cases about how a value is read use it.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ReadOptionsFromFileTest,
    testing::Values(LoadCase{"NoFile", nullptr, kFirstRun}, LoadCase{"EmptyFile", "", kFirstRun},
                    LoadCase{"OnlySection", "[General]\n", kFirstRun},
                    LoadCase{"EveryKey",
                             "[General]\nTileset=7\nFontColor=2\nMAINFON=1\nisPaintResh=1\nisShowNext=1\nSoundOn=1\n",
                             {162, kGreen, 150, 1, 1, 1}},
                    LoadCase{"TilesetFirst", "[General]\nTileset=0\n", kFirstRun},
                    LoadCase{"TilesetSecond", "[General]\nTileset=1\n", {144, kBlue, 151, 0, 0, 0}},
                    LoadCase{"TilesetLast", "[General]\nTileset=9\n", {173, kBlue, 151, 0, 0, 0}},
                    LoadCase{"TilesetTen", "[General]\nTileset=10\n", kFirstRun},
                    LoadCase{"TilesetMinusOne", "[General]\nTileset=-1\n", kFirstRun},
                    LoadCase{"FontColorOrange", "[General]\nFontColor=1\n", {130, kOrange, 151, 0, 0, 0}},
                    LoadCase{"FontColorBlue", "[General]\nFontColor=0\n", kFirstRun},
                    LoadCase{"FontColorFive", "[General]\nFontColor=5\n", kFirstRun},
                    LoadCase{"MainfonFirst", "[General]\nMAINFON=0\n", {130, kBlue, 131, 0, 0, 0}},
                    LoadCase{"MainfonLast", "[General]\nMAINFON=3\n", {130, kBlue, 152, 0, 0, 0}},
                    LoadCase{"MainfonSeven", "[General]\nMAINFON=7\n", {130, kBlue, 152, 0, 0, 0}},
                    LoadCase{"MainfonMinusOne", "[General]\nMAINFON=-1\n", {130, kBlue, 152, 0, 0, 0}},
                    LoadCase{"EmptyTexts",
                             "[General]\nTileset=\nFontColor=\nMAINFON=\nisPaintResh=\nisShowNext=\nSoundOn=\n",
                             {130, kBlue, 131, 0, 0, 0}},
                    LoadCase{"LetterAfterDigit", "[General]\nMAINFON=1a\n", {130, kBlue, 150, 0, 0, 0}},
                    LoadCase{"QuotedLeadingBlank", "[General]\nMAINFON=\" 1\"\n", {130, kBlue, 150, 0, 0, 0}},
                    LoadCase{"PlusSign", "[General]\nTileset=+2\n", {145, kBlue, 151, 0, 0, 0}},
                    LoadCase{"GridHiddenTwo", "[General]\nisPaintResh=2\n", {130, kBlue, 151, 2, 0, 0}},
                    LoadCase{"GridMinusOne", "[General]\nisPaintResh=-1\n", {130, kBlue, 151, -1, 0, 0}},
                    LoadCase{"SoundOnOneMutes", "[General]\nSoundOn=1\n", {130, kBlue, 151, 0, 0, 1}},
                    LoadCase{"NextHiddenSeven", "[General]\nisShowNext=7\n", {130, kBlue, 151, 0, 7, 0}},
                    // Seven characters are read: "0000000" of "00000001" is 0.
                    LoadCase{"PastTheCapacity",
                             "[General]\nMAINFON=00000001\nisPaintResh=1234567890\n",
                             {130, kBlue, 131, 1234567, 0, 0}},
                    LoadCase{"WindowsLineEnds", "[General]\r\nMAINFON=0\r\nSoundOn=1\r\n", {130, kBlue, 131, 0, 0, 1}},
                    LoadCase{"QuotedList", "[General]\nMAINFON=\"1, 2\"\n", {130, kBlue, 150, 0, 0, 0}},
                    // Values that are not a text count as absent.
                    LoadCase{"List", "[General]\nMAINFON=1, 2\n", kFirstRun},
                    LoadCase{"ByteArray", "[General]\nMAINFON=@ByteArray(1)\n", kFirstRun},
                    LoadCase{"IntVariant", "[General]\nMAINFON=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", kFirstRun},
                    LoadCase{"InvalidVariant", "[General]\nMAINFON=@Invalid()\n", kFirstRun},
                    LoadCase{"OtherSection", "[Other]\nMAINFON=0\n", kFirstRun},
                    LoadCase{"KeyInOtherCase", "[General]\nmainfon=0\n", kFirstRun},
                    LoadCase{"NoSectionHeader", "MAINFON=0\n", {130, kBlue, 131, 0, 0, 0}},
                    LoadCase{"NoEqualsSign", "[General]\nMAINFON\n", kFirstRun}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// A reader that answers from a map and remembers the order it was asked in.
class MapReader final : public SettingsReader {
public:
    explicit MapReader(std::map<std::string, std::int32_t> values) : values_(std::move(values)) {}
    std::optional<std::int32_t> readSetting(std::string_view key) override
    {
        asked.emplace_back(key);
        const auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    GroupEntries readGroup(std::string_view) override { return {}; }
    std::vector<std::string> asked;

private:
    std::map<std::string, std::int32_t> values_;
};

TEST(ReadOptionsTest, ReadsTheEightKeysInOrderAndAnAbsentKeyLeavesItsField)
{
    GameState state;
    state.tilesetId = 146;
    state.backgroundId = 131;
    state.soundOff = 5;
    MapReader store({{"Tileset", 10}, {"FontColor", 1}, {"KeepGame", 3}});
    readOptions(state, store);

    EXPECT_EQ(store.asked, (std::vector<std::string>{"Tileset", "FontColor", "MAINFON", "Zoom", "isPaintResh",
                                                     "isShowNext", "SoundOn", "KeepGame"}));
    EXPECT_EQ(state.keepGame, 3) << "a switch takes the stored number as it stands";
    EXPECT_EQ(state.tilesetId, 146) << "an unknown tile-set number leaves the field";
    EXPECT_EQ(state.fontColor, kOrange);
    EXPECT_EQ(state.backgroundId, 131);
    EXPECT_EQ(state.soundOff, 5);
}

bool knows(const ChoiceGroup& group, int value)
{
    for (const Choice& c : group.choices)
        if (c.value == value) return true;
    return false;
}

// Whatever lies in the file, loading ends on values the menus know, and the next write lands: both
// readers read it back. The damaged lines stay, so Qt may still report a format error.
TEST(ReadOptionsTest, DamagedFilesLoadKnownValuesAndAWriteLandsInThem)
{
    std::mt19937 random(20261218);
    std::vector<QByteArray> files = {
        QByteArray("\x00\x01\x02\xff\xfe[General]\x00MAINFON=\x00", 24),
        QByteArray("\xff\xfe[\0G\0e\0n\0e\0r\0a\0l\0]\0\n\0", 22),
        QByteArray("[General]\nMAINFON=") + QByteArray(1 << 20, '9'),
        QByteArray("[General]\nTileset=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x0)\nBest=@ByteArray(\\xff)\n"),
        QByteArray("[General]\n[[[]]]\n===\n\\\\\\=\nMAINFON==3\nTileset=\"\\\"\n"),
        QByteArray("[General]\nMAINFON=\\x41\\u0031\nFontColor=\\\nisPaintResh=\\\n"),
        QByteArray("[General\nMAINFON=0\n"),
        QByteArray("[General]\nMAINFON=\"0\nSoundOn=1\n"),
    };
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes(static_cast<int>(random() % 400), '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        if (i % 2) bytes.prepend("[General]\nMAINFON=");
        files.push_back(bytes);
    }

    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        SettingsFolder folder;
        folder.writeConf(files[i]);
        {
            SettingsStore store;
            GameState state;
            readOptions(state, store);
            EXPECT_TRUE(knows(kTilesetGroup, state.tilesetId)) << state.tilesetId;
            EXPECT_TRUE(knows(kThemeGroup, state.fontColor)) << state.fontColor;
            EXPECT_TRUE(knows(kBackgroundGroup, state.backgroundId)) << state.backgroundId;
            readBestScore(store);
            store.writeSetting("MAINFON", "0");
        }
        EXPECT_EQ(folder.valueOnDisk("MAINFON"), QVariant(QStringLiteral("0")));
        SettingsStore store;
        EXPECT_EQ(store.readSetting("MAINFON"), 0);
    }
}

}  // namespace
