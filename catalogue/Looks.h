// The three look choices as tables, one row per tile set, background and colour theme: its menu
// text, its Options command, the digit the settings file keeps for it, its pictures and, for a
// theme, the palette the art generator draws it from. The choice groups, the Options submenus,
// the art catalogue, the art generator and the tests all read their entries from here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/Translatable.h"

namespace klotzfall::game {

// A colour in 0..255 a channel; the art generator turns it into its own colour type.
struct Rgb {
    int red;
    int green;
    int blue;
};

// The colours every picture of a theme is drawn from.
struct ThemePalette {
    Rgb panelTop;
    Rgb panelBottom;
    Rgb buttonTop;
    Rgb buttonBottom;
    Rgb edge;  // outlines of raised shapes
    Rgb glow;  // highlight rims
    Rgb ink;   // words
    Rgb inkShadow;
    Rgb well;  // recessed displays
    Rgb digit;
};

// The nine pictures one colour theme supplies, by bitmap id.
struct ThemeBitmaps {
    int panel, newGame, pause, bestLabel, banner, digits, nextLabel, nextFrame, pauseOverlay;
};

// Every picture of ThemeBitmaps, so tables that treat each picture of a theme can walk them.
inline constexpr std::array kThemePictures = {
    &ThemeBitmaps::panel,     &ThemeBitmaps::newGame,   &ThemeBitmaps::pause,
    &ThemeBitmaps::bestLabel, &ThemeBitmaps::banner,    &ThemeBitmaps::digits,
    &ThemeBitmaps::nextLabel, &ThemeBitmaps::nextFrame, &ThemeBitmaps::pauseOverlay,
};
static_assert(sizeof(ThemeBitmaps) == kThemePictures.size() * sizeof(int), "kThemePictures misses a picture");

struct TileSet {
    std::string_view menuText;
    int commandId;
    int storeValue;  // the Tileset digit in the settings file
    int bitmapId;    // the tile strip; GameState::tilesetId holds this id
};

struct Background {
    std::string_view menuText;
    int commandId;
    int storeValue;  // the MAINFON digit in the settings file
    int bitmapId;    // the board background; GameState::backgroundId holds this id
};

struct Theme {
    std::string_view menuText;
    int commandId;   // GameState::themeId holds the command of its theme
    int storeValue;  // the FontColor digit in the settings file
    ThemeBitmaps bitmaps;
    ThemePalette palette;
};

// In the order of their submenus.
inline constexpr std::array kTileSets = {
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "&Classic"), .commandId = 32772, .storeValue = 0, .bitmapId = 130},
    TileSet{
        .menuText = QT_TRANSLATE_NOOP("Menu", "&Primitival art"), .commandId = 32773, .storeValue = 1, .bitmapId = 144},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "C&hild's pictures"),
            .commandId = 32774,
            .storeValue = 2,
            .bitmapId = 145},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "&Flowers"), .commandId = 32775, .storeValue = 3, .bitmapId = 146},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "&Snow"), .commandId = 32778, .storeValue = 4, .bitmapId = 147},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "&Grass"), .commandId = 32780, .storeValue = 5, .bitmapId = 148},
    TileSet{
        .menuText = QT_TRANSLATE_NOOP("Menu", "F&resh flowers"), .commandId = 32782, .storeValue = 6, .bitmapId = 149},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "Gr&ey"), .commandId = 32789, .storeValue = 7, .bitmapId = 162},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "C&olors"), .commandId = 32790, .storeValue = 8, .bitmapId = 163},
    TileSet{.menuText = QT_TRANSLATE_NOOP("Menu", "S&ymbols"), .commandId = 32792, .storeValue = 9, .bitmapId = 173},
};

inline constexpr std::array kBackgrounds = {
    Background{
        .menuText = QT_TRANSLATE_NOOP("Menu", "&Klotzfall"), .commandId = 32783, .storeValue = 0, .bitmapId = 131},
    Background{.menuText = QT_TRANSLATE_NOOP("Menu", "&Lizard"), .commandId = 32784, .storeValue = 1, .bitmapId = 150},
    Background{.menuText = QT_TRANSLATE_NOOP("Menu", "&Flowers"), .commandId = 32785, .storeValue = 2, .bitmapId = 151},
    Background{.menuText = QT_TRANSLATE_NOOP("Menu", "Flo&wer"), .commandId = 32786, .storeValue = 3, .bitmapId = 152},
};

// Deliberate: see docs/architecture.md, "Quirks" (the store digits, and the blank after "Green").
inline constexpr std::array kThemes = {
    Theme{
        .menuText = QT_TRANSLATE_NOOP("Menu", "&Orange"),
        .commandId = 32787,
        .storeValue = 1,
        .bitmaps = {.panel = 132,
                    .newGame = 134,
                    .pause = 135,
                    .bestLabel = 139,
                    .banner = 141,
                    .digits = 133,
                    .nextLabel = 142,
                    .nextFrame = 143,
                    .pauseOverlay = 138},
        .palette = {.panelTop = {246, 170, 56},
                    .panelBottom = {196, 82, 14},
                    .buttonTop = {255, 206, 102},
                    .buttonBottom = {222, 104, 20},
                    .edge = {96, 40, 6},
                    .glow = {255, 236, 178},
                    .ink = {64, 26, 4},
                    .inkShadow = {255, 222, 160},
                    .well = {58, 24, 6},
                    .digit = {255, 196, 84}},
    },
    Theme{
        .menuText = QT_TRANSLATE_NOOP("Menu", "&Blue"),
        .commandId = 32788,
        .storeValue = 0,
        .bitmaps = {.panel = 153,
                    .newGame = 157,
                    .pause = 160,
                    .bestLabel = 155,
                    .banner = 156,
                    .digits = 159,
                    .nextLabel = 158,
                    .nextFrame = 154,
                    .pauseOverlay = 161},
        .palette = {.panelTop = {36, 92, 168},
                    .panelBottom = {10, 24, 66},
                    .buttonTop = {92, 164, 232},
                    .buttonBottom = {26, 72, 150},
                    .edge = {6, 16, 46},
                    .glow = {178, 222, 255},
                    .ink = {255, 255, 255},
                    .inkShadow = {6, 18, 52},
                    .well = {4, 10, 30},
                    .digit = {170, 220, 255}},
    },
    Theme{
        .menuText = QT_TRANSLATE_NOOP("Menu", "&Green "),
        .commandId = 32791,
        .storeValue = 2,
        .bitmaps = {.panel = 165,
                    .newGame = 168,
                    .pause = 171,
                    .bestLabel = 164,
                    .banner = 167,
                    .digits = 170,
                    .nextLabel = 169,
                    .nextFrame = 166,
                    .pauseOverlay = 172},
        .palette = {.panelTop = {52, 116, 48},
                    .panelBottom = {14, 48, 22},
                    .buttonTop = {104, 170, 60},
                    .buttonBottom = {28, 92, 36},
                    .edge = {8, 34, 14},
                    .glow = {196, 240, 120},
                    .ink = {250, 244, 210},
                    .inkShadow = {8, 32, 12},
                    .well = {6, 26, 10},
                    .digit = {190, 240, 110}},
    },
};

// Whether no two of the numbers are equal.
template <std::size_t N>
constexpr bool allDistinct(std::array<int, N> values)
{
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// The field of every row of a table, in row order.
template <class Row, std::size_t N>
constexpr std::array<int, N> columnOf(const std::array<Row, N>& rows, int Row::*field)
{
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = rows[i].*field;
    return values;
}

// Whether two menu texts name the same thing: a mnemonic's ampersand is no part of a name
// ("&Classic" names "Classic"), and a doubled one stands for one.
constexpr bool namesTheSame(std::string_view a, std::string_view b)
{
    const auto next = [](std::string_view& text) -> int {
        if (text.empty()) return -1;
        if (text.front() == '&' && text.size() > 1) text.remove_prefix(1);
        const auto c = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return c;
    };
    for (;;) {
        const int x = next(a), y = next(b);
        if (x != y) return false;
        if (x < 0) return true;
    }
}

// Each menu text, command and store digit names one row of its table.
template <class Row, std::size_t N>
constexpr bool rowsAreDistinct(const std::array<Row, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (namesTheSame(rows[i].menuText, rows[j].menuText)) return false;
    return allDistinct(columnOf(rows, &Row::commandId)) && allDistinct(columnOf(rows, &Row::storeValue));
}

static_assert(rowsAreDistinct(kTileSets), "two tile sets share a menu text, a command id or a stored value");
static_assert(rowsAreDistinct(kBackgrounds), "two backgrounds share a menu text, a command id or a stored value");
static_assert(rowsAreDistinct(kThemes), "two themes share a menu text, a command id or a stored value");

// The row of a menu text, found while compiling: a text that names no row stops the build.
template <class Row, std::size_t N>
consteval const Row& rowNamed(const std::array<Row, N>& rows, std::string_view menuText)
{
    for (const Row& row : rows)
        if (namesTheSame(row.menuText, menuText)) return row;
    throw "no row has this menu text";
}

consteval const TileSet& tileSetNamed(std::string_view menuText) { return rowNamed(kTileSets, menuText); }
consteval const Background& backgroundNamed(std::string_view menuText) { return rowNamed(kBackgrounds, menuText); }
consteval const Theme& themeNamed(std::string_view menuText) { return rowNamed(kThemes, menuText); }

}  // namespace klotzfall::game
