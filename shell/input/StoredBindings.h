// The keys and controller buttons the player chose, as the settings group [Controls] keeps them:
// read over the defaults at start, and written back row by row when the Controls dialog changes them.
#pragma once

#include <map>
#include <string>

#include "settings/SettingsAccess.h"
#include "settings/Store.h"
#include "shell/input/KeyBindings.h"

namespace klotzfall::shell {

// The bindings that texts of [Controls] (by their key within the group) give. What is sound is
// taken; an unknown action, a key or button that cannot be read, a key the Controls dialog would
// refuse (KeyBindings::refusal), or a button another action already has is passed over with a
// warning, and a row left without a key of its own keeps its default keys but those the stored rows
// have taken. Should that leave a row with no key at all, every stored key gives way to the
// defaults, with a warning; the buttons stay as read.
KeyBindings bindingsFromTexts(const std::map<std::string, std::string>& texts);

KeyBindings loadBindings(settings::Store& store);

// Writes the keys and buttons of each row that differs between before and now, each a write of its
// own through the store's lock, so that [General] and every other key stay as they are.
void storeChangedBindings(const KeyBindings& before, const KeyBindings& now, settings::SettingsWriter& store);

}  // namespace klotzfall::shell
