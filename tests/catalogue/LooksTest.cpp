// Today's rows of the look tables, written out once. Settings files hold the store digits, the
// GameState fields the values, and players read the texts, so none of them may change by accident;
// rows may be added.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "catalogue/Choices.h"
#include "catalogue/Looks.h"

using namespace klotzfall::game;

namespace {

struct PinnedRow {
    std::string_view menuText;
    int commandId;
    int storeValue;  // the digit in the settings file
    int value;       // what the GameState field holds
    bool operator==(const PinnedRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PinnedRow& row)
{
    return out << '"' << row.menuText << "\" " << row.commandId << ' ' << row.storeValue << ' ' << row.value;
}

// The rows as the menu shows them and the choice group stores and loads them, of those with the
// commands of pinned: a row added later is left out, one changed or gone shows.
template <class Rows>
std::vector<PinnedRow> shown(const Rows& rows, const ChoiceGroup& group, const std::vector<PinnedRow>& pinned)
{
    std::vector<PinnedRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::ranges::find(pinned, rows[i].commandId, &PinnedRow::commandId) == pinned.end()) continue;
        const Choice& choice = i < group.choices.size() ? group.choices[i] : Choice{-1, -1};
        out.push_back({rows[i].menuText, rows[i].commandId, choice.storeValue, choice.value});
    }
    return out;
}

TEST(LookTables, HoldTodaysTextsCommandsStoreDigitsAndValues)
{
    const std::vector<PinnedRow> tileSets = {
        {"&Classic", 32772, 0, 130},       {"&Primitival art", 32773, 1, 144}, {"C&hild's pictures", 32774, 2, 145},
        {"&Flowers", 32775, 3, 146},       {"&Snow", 32778, 4, 147},           {"&Grass", 32780, 5, 148},
        {"F&resh flowers", 32782, 6, 149}, {"Gr&ey", 32789, 7, 162},           {"C&olors", 32790, 8, 163},
        {"S&ymbols", 32792, 9, 173},
    };
    const std::vector<PinnedRow> backgrounds = {
        {"&Klotzfall", 32783, 0, 131},
        {"&Lizard", 32784, 1, 150},
        {"&Flowers", 32785, 2, 151},
        {"Flo&wer", 32786, 3, 152},
    };
    // A theme goes by its command; the blank after "Green" is the item's designed text.
    const std::vector<PinnedRow> themes = {
        {"&Orange", 32787, 1, 32787},
        {"&Blue", 32788, 0, 32788},
        {"&Green ", 32791, 2, 32791},
    };
    EXPECT_EQ(shown(kTileSets, kTilesetGroup, tileSets), tileSets);
    EXPECT_EQ(shown(kBackgrounds, kBackgroundGroup, backgrounds), backgrounds);
    EXPECT_EQ(shown(kThemes, kThemeGroup, themes), themes);
    EXPECT_EQ(kTilesetGroup.choices.size(), kTileSets.size());
    EXPECT_EQ(kBackgroundGroup.choices.size(), kBackgrounds.size());
    EXPECT_EQ(kThemeGroup.choices.size(), kThemes.size());
}

// A look is found by its name whichever letter its menu text marks; the names stay apart.
TEST(LookTables, AMenuTextNamesItsLookWithoutItsMnemonic)
{
    struct Case {
        std::string_view a, b;
        bool same;
    };
    const Case cases[] = {
        {"&Classic", "Classic", true},
        {"Gr&ey", "Grey", true},
        {"Gr&ey", "&Grey", true},
        {"Flo&wer", "Flowers", false},
        {"&Green ", "Green", false},
        {"A&&B", "AB", false},
        {"Rock &&&Roll", "Rock &&Roll", true},
        {"", "", true},
        {"&", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(namesTheSame(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(tileSetNamed("Grey").bitmapId, 162);
    EXPECT_EQ(backgroundNamed("Flower").bitmapId, 152);
}

}  // namespace
