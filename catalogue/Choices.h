// The settings the look and the switches are kept under, as one table: each entry holds the store
// key, the GameState field, its default, the values it accepts with the number kept in the store
// for each (taken from the rows of catalogue/Looks.h), and how a stored number that names no
// value reads.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/Looks.h"
#include "catalogue/Translatable.h"
#include "game/GameState.h"

namespace klotzfall::game {

struct Choice {
    int value;       // what the GameState field holds
    int storeValue;  // the digit written to the store
};

struct ChoiceGroup {
    std::string_view storeKey;
    int GameState::*field;
    int defaultValue;
    std::span<const Choice> choices;
    // The field's value for a stored number that names no choice; none leaves the field as it is.
    std::optional<int> otherStoredValue;
};

// What a switch changes on the screen, so that the flow knows what to draw again when it flips.
enum class SwitchShows { Board, NextPreview, StatusBar, Nothing };

// An on/off setting: its field takes a stored number unchanged, and its Options item flips it
// between 0 and 1. The switches that hide or silence something are checked while their field is 0;
// one that turns something on is checked while its field is not 0.
struct SwitchSetting {
    std::string_view storeKey;  // read at start-up
    int GameState::*field;
    int defaultValue;
    std::string_view menuText;
    // What the help page's Options list says of it, after its menu text (context "Help"); a
    // "<!--key:Name-->" in it names the keys of that binding.
    std::string_view helpWords;
    int commandId;
    bool storedWhenFlipped;  // Deliberate: see docs/architecture.md, "Quirks"
    SwitchShows shows;
    bool checkedWhileSet = false;
};

// Whether the switch's item shows a check mark for a field's value.
constexpr bool switchChecked(const SwitchSetting& setting, int value)
{
    return setting.checkedWhileSet ? value != 0 : value == 0;
}

// The choices of a look table, in row order: the field takes the row's value, the store its digit.
template <class Row, std::size_t N>
constexpr std::array<Choice, N> choicesOf(const std::array<Row, N>& rows, int Row::*value)
{
    std::array<Choice, N> choices{};
    for (std::size_t i = 0; i < N; ++i) choices[i] = {rows[i].*value, rows[i].storeValue};
    return choices;
}

inline constexpr auto kTilesetChoices = choicesOf(kTileSets, &TileSet::bitmapId);
inline constexpr auto kBackgroundChoices = choicesOf(kBackgrounds, &Background::bitmapId);
inline constexpr auto kThemeChoices = choicesOf(kThemes, &Theme::commandId);

// The rules keep the look a new game starts with as plain numbers; they must name these rows.
static_assert(kDefaultTilesetId == tileSetNamed("Classic").bitmapId,
              "game/GameState.h: kDefaultTilesetId is not the picture of the tile set \"Classic\"");
static_assert(kDefaultBackgroundId == backgroundNamed("Flowers").bitmapId,
              "game/GameState.h: kDefaultBackgroundId is not the picture of the background \"Flowers\"");
static_assert(kDefaultThemeId == themeNamed("Blue").commandId,
              "game/GameState.h: kDefaultThemeId is not the command of the theme \"Blue\"");

// The field's value tells which choice it holds.
static_assert(allDistinct(columnOf(kTilesetChoices, &Choice::value)), "two tile sets store the same picture id");
static_assert(allDistinct(columnOf(kBackgroundChoices, &Choice::value)), "two backgrounds store the same picture id");
static_assert(allDistinct(columnOf(kThemeChoices, &Choice::value)), "two themes store the same command id");

// Deliberate: see docs/architecture.md, "Quirks".
inline constexpr ChoiceGroup kTilesetGroup{"Tileset", &GameState::tilesetId, kDefaultTilesetId, kTilesetChoices,
                                           std::nullopt};
inline constexpr ChoiceGroup kBackgroundGroup{"MAINFON", &GameState::backgroundId, kDefaultBackgroundId,
                                              kBackgroundChoices, backgroundNamed("Flower").bitmapId};
inline constexpr ChoiceGroup kThemeGroup{"FontColor", &GameState::themeId, kDefaultThemeId, kThemeChoices,
                                         themeNamed("Blue").commandId};

// The sizes of the view in per cent, stored as the number itself; any other number reads as 100.
inline constexpr std::array<Choice, 4> kZoomChoices = {{{100, 100}, {150, 150}, {200, 200}, {300, 300}}};
static_assert(allDistinct(columnOf(kZoomChoices, &Choice::value)), "two sizes store the same number");
inline constexpr ChoiceGroup kZoomGroup{"Zoom", &GameState::zoom, kDefaultZoom, kZoomChoices, kDefaultZoom};

// In the order readOptions reads them.
inline constexpr std::array<ChoiceGroup, 4> kChoiceGroups = {kTilesetGroup, kThemeGroup, kBackgroundGroup, kZoomGroup};

inline constexpr SwitchSetting kGridSwitch{
    "isPaintResh",
    &GameState::gridHidden,
    0,
    QT_TRANSLATE_NOOP("Menu", "Show &Grid"),
    QT_TRANSLATE_NOOP("Help", "draw the grid lines of the well, or leave them out."),
    32776,
    false,
    SwitchShows::Board};
inline constexpr SwitchSetting kNextSwitch{
    "isShowNext",
    &GameState::nextHidden,
    0,
    QT_TRANSLATE_NOOP("Menu", "Show &Next"),
    QT_TRANSLATE_NOOP("Help", "show the next piece beside the well, or keep it a surprise."),
    32777,
    false,
    SwitchShows::NextPreview};
inline constexpr SwitchSetting kSoundSwitch{"SoundOn",
                                            &GameState::soundMuted,
                                            0,
                                            QT_TRANSLATE_NOOP("Menu", "S&ound"),
                                            QT_TRANSLATE_NOOP("Help", "switch the sound effects on or off."),
                                            32779,
                                            true,
                                            SwitchShows::Nothing};
inline constexpr SwitchSetting kKeepGameSwitch{
    "KeepGame",
    &GameState::keepGame,
    0,
    QT_TRANSLATE_NOOP("Menu", "&Keep Game"),
    QT_TRANSLATE_NOOP("Help",
                      "when it is checked, the game you are playing is kept when you close the window and "
                      "waits for you, paused, the next time you start; press <!--key:Pause--> to play on."),
    32801,
    true,
    SwitchShows::Nothing,
    true};
inline constexpr SwitchSetting kStatusBarSwitch{
    "StatusBar",
    &GameState::statusBarShown,
    0,
    QT_TRANSLATE_NOOP("Menu", "Show St&atus Bar"),
    QT_TRANSLATE_NOOP("Help",
                      "a line under the game with the level, the rows removed, the time played (pauses left "
                      "out) and whether the game is paused or over. The window grows by that line; the "
                      "game keeps its size."),
    32802,
    true,
    SwitchShows::StatusBar,
    true};

inline constexpr SwitchSetting kShadowSwitch{
    "Shadow",
    &GameState::shadowShown,
    0,
    QT_TRANSLATE_NOOP("Menu", "Show &Landing"),
    QT_TRANSLATE_NOOP("Help",
                      "outline, in the piece's own colour, the cells where the falling piece would land if "
                      "you dropped it now."),
    32803,
    true,
    SwitchShows::Board,
    true};
// In the order readOptions reads them, after the choice groups, and of their Options items, after
// the submenus.
inline constexpr std::array kSwitches = {kGridSwitch,     kNextSwitch,      kSoundSwitch,
                                         kKeepGameSwitch, kStatusBarSwitch, kShadowSwitch};

constexpr std::string_view kBestKey = "Best";

// The table's defaults are the ones a new GameState starts with.
inline constexpr bool kDefaultsAreAFreshState = [] {
    const GameState fresh;
    for (const ChoiceGroup& group : kChoiceGroups)
        if (fresh.*group.field != group.defaultValue) return false;
    for (const SwitchSetting& setting : kSwitches)
        if (fresh.*setting.field != setting.defaultValue) return false;
    return true;
}();
static_assert(kDefaultsAreAFreshState, "a default of the tables is not what a new GameState starts with");

}  // namespace klotzfall::game
