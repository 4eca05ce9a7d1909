// The commands of the menu bar by id, and the Options menu as the flow handles it: each item's
// text and command, and the submenu titles of the three look choices.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/Choices.h"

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

constexpr int kShowGridCommand = 32776;
constexpr int kShowNextCommand = 32777;
constexpr int kSoundCommand = 32779;
constexpr int kPauseCommand = 32781;
constexpr int kNewGameCommand = 57600;
constexpr int kAboutCommand = 57664;
constexpr int kExitCommand = 57665;
constexpr int kHelpCommand = 57670;

inline constexpr std::string_view kOptionsMenuTitle = "Options";

inline constexpr std::array<MenuItem, 9> kTilesetItems = {{
    {"Classic", 32772},
    {"Primitival art", 32773},
    {"Child's pictures", 32774},
    {"Flowers", 32775},
    {"Snow", 32778},
    {"Grass", 32780},
    {"Fresh flowers", 32782},
    {"Grey", 32789},
    {"Colors", 32790},
}};

inline constexpr std::array<MenuItem, 4> kBackgroundItems = {{
    {"Klotzfall", 32783},
    {"Lizard", 32784},
    {"Flowers", 32785},
    {"Flower", 32786},
}};

// A theme's command is the theme's own value.
inline constexpr std::array<MenuItem, 3> kThemeItems = {{
    {"Orange", game::kThemeOrange},
    {"Blue", game::kThemeBlue},
    // Deliberate: see docs/architecture.md, "Quirks".
    {"Green ", game::kThemeGreen},
}};

// In the order of the Options menu.
inline constexpr std::array<ChoiceMenu, 3> kChoiceMenus = {{
    {"Select Tiles", &game::kTilesetGroup, kTilesetItems},
    {"BackGround", &game::kBackgroundGroup, kBackgroundItems},
    {"Front Color", &game::kThemeGroup, kThemeItems},
}};

// The submenu of a choice group; every group has one.
constexpr const ChoiceMenu& choiceMenuFor(const game::ChoiceGroup& group)
{
    for (const ChoiceMenu& menu : kChoiceMenus)
        if (menu.group->storeKey == group.storeKey) return menu;
    return kChoiceMenus.front();
}

static_assert([] {
    for (const game::ChoiceGroup& group : game::kChoiceGroups)
        if (choiceMenuFor(group).group->storeKey != group.storeKey) return false;
    for (const ChoiceMenu& menu : kChoiceMenus)
        if (menu.items.size() != menu.group->choices.size()) return false;
    return true;
}());

// The switches, in the order of the Options menu, after the submenus; Pause comes last.
inline constexpr std::array<MenuItem, 3> kSwitchItems = {{
    {"Show Grid", kShowGridCommand},
    {"Show Next", kShowNextCommand},
    {"Sound", kSoundCommand},
}};
// The text before the tab: a bound command's keys follow it, from control/Bindings.h.
inline constexpr MenuItem kPauseItem{"Pause", kPauseCommand};

inline constexpr std::string_view kFileMenuTitle = "&File";
inline constexpr std::array<MenuItem, 2> kFileItems = {{
    {"&New", kNewGameCommand},
    {"E&xit", kExitCommand},
}};

inline constexpr std::string_view kHelpMenuTitle = "&Help";
inline constexpr std::array<MenuItem, 2> kHelpItems = {{
    {"&About Klotzfall...", kAboutCommand},
    {"Help", kHelpCommand},
}};

}  // namespace klotzfall::control
