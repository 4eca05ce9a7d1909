// The commands of the menu bar by id, and the Options menu as the flow handles it: each item's
// text and command, and the submenu titles of the three look choices, whose items come from the
// rows of catalogue/Looks.h.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/Choices.h"
#include "catalogue/Translatable.h"

namespace klotzfall::control {

struct MenuItem {
    std::string_view menuText;
    int commandId;
};

// A submenu whose items pick, in order, the values of a choice group.
struct ChoiceMenu {
    std::string_view title;
    const game::ChoiceGroup* group;
    std::span<const MenuItem> items;
};

constexpr int kShowGridCommand = game::kGridSwitch.commandId;
constexpr int kShowNextCommand = game::kNextSwitch.commandId;
constexpr int kShadowCommand = game::kShadowSwitch.commandId;
constexpr int kSoundCommand = game::kSoundSwitch.commandId;
constexpr int kKeepGameCommand = game::kKeepGameSwitch.commandId;
constexpr int kStatusBarCommand = game::kStatusBarSwitch.commandId;
constexpr int kPauseCommand = 32781;
constexpr int kControlsCommand = 32800;
constexpr int kNewGameCommand = 57600;
constexpr int kScoresCommand = 57601;
constexpr int kAboutCommand = 57664;
constexpr int kExitCommand = 57665;
constexpr int kHelpCommand = 57670;
// The Size submenu: the sizes of the table, and the fitted size a screen too small for 100 % gets.
constexpr int kZoom100Command = 33000;
constexpr int kZoom150Command = 33001;
constexpr int kZoom200Command = 33002;
constexpr int kZoom300Command = 33003;
constexpr int kFittedZoomCommand = 33004;
constexpr int kFullScreenCommand = 33005;

inline constexpr std::string_view kOptionsMenuTitle = QT_TRANSLATE_NOOP("Menu", "&Options");

// The items of a look table's submenu, in row order.
template <class Row, std::size_t N>
constexpr std::array<MenuItem, N> menuItemsOf(const std::array<Row, N>& rows)
{
    std::array<MenuItem, N> items{};
    for (std::size_t i = 0; i < N; ++i) items[i] = {rows[i].menuText, rows[i].commandId};
    return items;
}

inline constexpr auto kTilesetItems = menuItemsOf(game::kTileSets);
inline constexpr auto kBackgroundItems = menuItemsOf(game::kBackgrounds);
inline constexpr auto kThemeItems = menuItemsOf(game::kThemes);
// In the order of game::kZoomChoices.
inline constexpr std::array<MenuItem, 4> kZoomItems = {{
    {"&100 %", kZoom100Command},
    {"1&50 %", kZoom150Command},
    {"&200 %", kZoom200Command},
    {"&300 %", kZoom300Command},
}};

// In the order of the Options menu.
inline constexpr std::array<ChoiceMenu, 4> kChoiceMenus = {{
    {QT_TRANSLATE_NOOP("Menu", "Select &Tiles"), &game::kTilesetGroup, kTilesetItems},
    {QT_TRANSLATE_NOOP("Menu", "&BackGround"), &game::kBackgroundGroup, kBackgroundItems},
    {QT_TRANSLATE_NOOP("Menu", "&Front Color"), &game::kThemeGroup, kThemeItems},
    {QT_TRANSLATE_NOOP("Menu", "&Size"), &game::kZoomGroup, kZoomItems},
}};

// The submenu of a choice group; every group has one.
constexpr const ChoiceMenu& choiceMenuFor(const game::ChoiceGroup& group)
{
    for (const ChoiceMenu& menu : kChoiceMenus)
        if (menu.group->storeKey == group.storeKey) return menu;
    return kChoiceMenus.front();
}

// Each choice group has its menu, with an item for each choice.
inline constexpr bool kChoiceMenusAreWhole = [] {
    for (const game::ChoiceGroup& group : game::kChoiceGroups)
        if (choiceMenuFor(group).group->storeKey != group.storeKey) return false;
    for (const ChoiceMenu& menu : kChoiceMenus)
        if (menu.items.size() != menu.group->choices.size()) return false;
    return true;
}();
static_assert(kChoiceMenusAreWhole, "a choice group has no menu, or its menu and its choices differ in number");

// A command names one item of the whole menu bar: every choice and the commands above.
static_assert(
    [] {
        constexpr std::array kOtherCommands = {kPauseCommand,      kControlsCommand,   kNewGameCommand,
                                               kAboutCommand,      kExitCommand,       kHelpCommand,
                                               kFittedZoomCommand, kFullScreenCommand, kScoresCommand};
        std::array<int, kOtherCommands.size() + game::kSwitches.size() + kTilesetItems.size() +
                            kBackgroundItems.size() + kThemeItems.size() + kZoomItems.size()>
            ids{};
        std::size_t n = 0;
        for (const int id : kOtherCommands) ids[n++] = id;
        for (const game::SwitchSetting& setting : game::kSwitches) ids[n++] = setting.commandId;
        for (const ChoiceMenu& menu : kChoiceMenus)
            for (const MenuItem& item : menu.items) ids[n++] = item.commandId;
        return n == ids.size() && game::allDistinct(ids);
    }(),
    "two items of the menu bar share a command");

// The switches' items, in the order of the Options menu, after the submenus; Pause comes last.
inline constexpr auto kSwitchItems = [] {
    std::array<MenuItem, game::kSwitches.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {game::kSwitches[i].menuText, game::kSwitches[i].commandId};
    return items;
}();
// After the switches, before Pause: the dialog that changes the keys.
inline constexpr MenuItem kControlsItem{QT_TRANSLATE_NOOP("Menu", "&Controls..."), kControlsCommand};
// The text before the tab: a bound command's keys follow it, from control/Bindings.h.
inline constexpr MenuItem kPauseItem{QT_TRANSLATE_NOOP("Menu", "&Pause"), kPauseCommand};
// After the Size submenu; the main window handles it, and it is never stored.
inline constexpr MenuItem kFullScreenItem{QT_TRANSLATE_NOOP("Menu", "F&ull Screen"), kFullScreenCommand};

inline constexpr std::string_view kFileMenuTitle = QT_TRANSLATE_NOOP("Menu", "&File");
inline constexpr std::array<MenuItem, 3> kFileItems = {{
    {QT_TRANSLATE_NOOP("Menu", "&New"), kNewGameCommand},
    {QT_TRANSLATE_NOOP("Menu", "&Scores..."), kScoresCommand},
    {QT_TRANSLATE_NOOP("Menu", "E&xit"), kExitCommand},
}};

inline constexpr std::string_view kHelpMenuTitle = QT_TRANSLATE_NOOP("Menu", "&Help");
inline constexpr std::array<MenuItem, 2> kHelpItems = {{
    {QT_TRANSLATE_NOOP("Menu", "&About Klotzfall..."), kAboutCommand},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpCommand},
}};

}  // namespace klotzfall::control
