#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/Choices.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"
#include "tests/settings/StoredValueCases.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

using namespace klotzfall::settings::cases;

// The file a case's texts make: a line of [General] each, quoted where a blank at either end or a
// comma would otherwise change what the reader reads.
QByteArray fileOf(const TextsCase& c)
{
    QByteArray file = "[General]\n";
    for (const auto& [key, text] : c.texts) {
        const QByteArray value(text);
        const bool quoted = value.contains(',') || (!value.isEmpty() && (value.front() == ' ' || value.back() == ' '));
        file += QByteArray(key) + '=' + (quoted ? '"' + value + '"' : value) + '\n';
    }
    return file;
}

class ReadStoredTextsTest : public testing::TestWithParam<TextsCase> {};

TEST_P(ReadStoredTextsTest, LandsEveryFieldByTheTable)
{
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeConf(fileOf(GetParam()));

    SettingsStore store;
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(loadedFields(state), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(StoredTexts, ReadStoredTextsTest, testing::ValuesIn(kTextsCases),
                         [](const testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

// The stored Tileset is a position, not an id: 0, 1, 2, 7 and 9 give 130, 144, 145, 162 and 173,
// while 10 and -1 change nothing. isPaintResh, isShowNext and SoundOn land as the number read, so
// 7 stays 7 and -1 stays -1.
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
    // Written before the store exists, so the case holds whether the store loads the file at once
    // or at the first read. An empty text still makes a file; only nullptr leaves it out.
    if (c.file) folder.writeConf(c.file);

    SettingsStore store;
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(loadedFields(state), c.expected);
}

// What only a file can hold: no file, line ends, values the INI reader does not take as a text,
// keys outside [General] or spelt in another case.
INSTANTIATE_TEST_SUITE_P(
    FileForms, ReadOptionsFromFileTest,
    testing::Values(LoadCase{"NoFile", nullptr, kFirstRun}, LoadCase{"EmptyFile", "", kFirstRun},
                    LoadCase{"WindowsLineEnds", "[General]\r\nMAINFON=0\r\nSoundOn=1\r\n", {130, kBlue, 131, 0, 0, 1}},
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
    // Hands out numbers that are already parsed, so the test using it depends on neither a file
    // nor the text rules.
    std::optional<std::int32_t> readSetting(std::string_view key) override
    {
        // Noted before the lookup, so keys the map doesn't have are in the list as well.
        asked.emplace_back(key);
        const auto it = values_.find(std::string(key));
        // Absent has to differ from a stored 0: the one leaves a field alone, the other sets it.
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    // Group reads find nothing and aren't noted in asked, so the order check sees single keys
    // only.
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
    state.soundMuted = 5;
    MapReader store({{"Tileset", 10}, {"FontColor", 1}, {"KeepGame", 3}});
    readOptions(state, store);

    // Today's keys come first and in this order; a switch added to kSwitches is read after them.
    std::vector<std::string> expected{"Tileset",     "FontColor",  "MAINFON", "Zoom",
                                      "isPaintResh", "isShowNext", "SoundOn", "KeepGame"};
    for (std::size_t i = 4; i < kSwitches.size(); ++i) expected.emplace_back(kSwitches[i].storeKey);
    EXPECT_EQ(store.asked, expected);
    EXPECT_EQ(state.keepGame, 3) << "a switch takes the stored number as it stands";
    EXPECT_EQ(state.tilesetId, 146) << "an unknown tile-set number leaves the field";
    EXPECT_EQ(state.themeId, kOrange);
    EXPECT_EQ(state.backgroundId, 131);
    EXPECT_EQ(state.soundMuted, 5);
}

// Whether the value belongs to one of the group's choices. An empty group knows none.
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
            EXPECT_TRUE(knows(kThemeGroup, state.themeId)) << state.themeId;
            EXPECT_TRUE(knows(kBackgroundGroup, state.backgroundId)) << state.backgroundId;
            readBestScore(store);
            store.writeSetting("MAINFON", "0");
        }
        EXPECT_EQ(folder.valueOnDisk("MAINFON"), QVariant(QStringLiteral("0")));
        SettingsStore store;
        EXPECT_EQ(store.readSetting("MAINFON"), 0);
    }
}

// Show Status Bar through the real file: the flip's write is read at the next start beside the
// keys it does not own; a hand-edited value reads the way every number of [General] reads (its
// leading digits, none for a text that is not one), and the next flip's write mends it.
TEST(ReadOptionsTest, TheStatusBarSwitchComesBackAndADamagedValueReadsAsANumber)
{
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeConf("[General]\nTileset=2\n");
    for (const auto& [text, shown] : {std::pair{"1", true}, {"0", false}}) {
        SettingsStore store;
        store.writeSetting(kStatusBarSwitch.storeKey, text);
        GameState state;
        readOptions(state, store);
        EXPECT_EQ(state.statusBarShown != 0, shown) << text;
        EXPECT_EQ(state.tilesetId, kTileSets[2].bitmapId) << "a key the switch does not own";
    }

    const std::pair<const char*, bool> damaged[] = {
        {"yes", false},           {"", false},       {"1.5", true},       {"99999999999999", true}, {"-3", true},
        {"@ByteArray(1)", false}, {"\"on\"", false}, {"\x01\x02", false},
    };
    for (const auto& [text, shown] : damaged) {
        SCOPED_TRACE(text);
        folder.writeConf(QByteArray("[General]\nStatusBar=") + text + "\n");
        SettingsStore store;
        GameState state;
        readOptions(state, store);
        EXPECT_EQ(state.statusBarShown != 0, shown);
        EXPECT_EQ(switchChecked(kStatusBarSwitch, state.statusBarShown), shown) << "the check mark says what is seen";
        store.writeSetting(kStatusBarSwitch.storeKey, shown ? "0" : "1");
        GameState again;
        readOptions(again, store);
        EXPECT_EQ(again.statusBarShown, shown ? 0 : 1) << "the next write mends the value";
    }
}

}  // namespace
