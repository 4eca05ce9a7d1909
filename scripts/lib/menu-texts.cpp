// Prints the menus' texts, a line each: the menu, a tab, an item's text as the catalogue holds it
// (its key after a tab is the shell's). The menus are the menu bar (its titles), File, Options,
// Help and each submenu of Options, with the items in the order the main window shows them.
// scripts/check-translations builds and runs it to check every menu's mnemonics.
#include <cstdio>
#include <span>
#include <string_view>

#include "catalogue/MenuCommands.h"

using namespace klotzfall::control;

namespace {

void print(std::string_view menu, std::string_view text)
{
    std::printf("%.*s\t%.*s\n", int(menu.size()), menu.data(), int(text.size()), text.data());
}

void printItems(std::string_view menu, std::span<const MenuItem> items)
{
    for (const MenuItem& item : items) print(menu, item.menuText);
}

}  // namespace

int main()
{
    for (const std::string_view title : {kFileMenuTitle, kOptionsMenuTitle, kHelpMenuTitle})
        print("the menu bar", title);
    printItems(kFileMenuTitle, kFileItems);
    for (const ChoiceMenu& menu : kChoiceMenus) {
        print(kOptionsMenuTitle, menu.title);
        printItems(menu.title, menu.items);
    }
    print(kOptionsMenuTitle, kFullScreenItem.menuText);
    printItems(kOptionsMenuTitle, kSwitchItems);
    print(kOptionsMenuTitle, kControlsItem.menuText);
    print(kOptionsMenuTitle, kPauseItem.menuText);
    printItems(kHelpMenuTitle, kHelpItems);
}
