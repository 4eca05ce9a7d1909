// The key bindings, one row per action: its default keys, what it runs, and the words the help page
// gives it. The shell builds the keys in force from these rows; each row's store key and default
// text are how the settings group [Controls] keeps a binding.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/MenuCommands.h"
#include "catalogue/Translatable.h"
#include "control/GameFlow.h"

namespace klotzfall::control {

inline constexpr std::string_view kControlsGroup = "Controls";
// What a piece key's row runs in the menus: nothing.
constexpr int kNoCommand = 0;
// Between the keys of one binding, in its default text and in a stored one.
inline constexpr std::string_view kKeySeparator = ", ";

struct Binding {
    std::string_view storeKey{};  // its key in [Controls]
    std::string_view name{};
    // Key sequences in QKeySequence::PortableText, separated by kKeySeparator.
    std::string_view defaultKeys{};
    // What a key runs: a piece key of the view, or (with gameKey Other) the command of a menu item,
    // whose text the menu shows before the key.
    GameKey gameKey = GameKey::Other;
    int commandId = kNoCommand;
    // Whether an auto-repeat of a held key acts again.
    bool autoRepeat = true;
    // The help page's words; neighbouring rows with the same words share one line there.
    std::string_view helpText{};
    bool actsWhileHeld = false;
    // The panel button that does the same, as the help page names it.
    std::string_view helpButton{};
    // Game controller buttons by SDL's names (kPadButtonNames), separated by kKeySeparator; kept in
    // [Controls] under kPadKeyPrefix and the store key.
    std::string_view defaultPadButtons{};
};

// A controller binding's key in [Controls]: "Pad" and the action's store key (PadDrop).
inline constexpr std::string_view kPadKeyPrefix = "Pad";

// SDL's names of the game controller's buttons, as SDL_GameControllerGetStringForButton gives them.
inline constexpr auto kPadButtonNames = std::to_array<std::string_view>({
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
});

constexpr bool isPadButtonName(std::string_view name)
{
    return std::find(kPadButtonNames.begin(), kPadButtonNames.end(), name) != kPadButtonNames.end();
}

// In the order of the help page's list.
inline constexpr auto kBindings = std::to_array<Binding>({
    {.storeKey = "MoveLeft",
     .name = QT_TRANSLATE_NOOP("Bindings", "Move left"),
     .defaultKeys = "Left",
     .gameKey = GameKey::MoveLeft,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Move the piece one column sideways"),
     .defaultPadButtons = "dpleft"},
    {.storeKey = "MoveRight",
     .name = QT_TRANSLATE_NOOP("Bindings", "Move right"),
     .defaultKeys = "Right",
     .gameKey = GameKey::MoveRight,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Move the piece one column sideways"),
     .defaultPadButtons = "dpright"},
    {.storeKey = "Turn",
     .name = QT_TRANSLATE_NOOP("Bindings", "Turn"),
     .defaultKeys = "Up",
     .gameKey = GameKey::Turn,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Turn the piece"),
     .defaultPadButtons = "dpup, a"},
    // No key by default, so that the default game's keys stay as they were; the player picks one.
    {.storeKey = "TurnBack",
     .name = QT_TRANSLATE_NOOP("Bindings", "Turn back"),
     .gameKey = GameKey::TurnBack,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Turn the piece the other way"),
     .defaultPadButtons = "x"},
    {.storeKey = "FallFaster",
     .name = QT_TRANSLATE_NOOP("Bindings", "Fall faster"),
     .defaultKeys = "Down",
     .gameKey = GameKey::FallFaster,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Let the piece fall fast while the key is held"),
     .actsWhileHeld = true,
     .defaultPadButtons = "dpdown"},
    {.storeKey = "Drop",
     .name = QT_TRANSLATE_NOOP("Bindings", "Drop"),
     .defaultKeys = "Space",
     .gameKey = GameKey::Drop,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Drop the piece straight down"),
     .defaultPadButtons = "b"},
    // The menu shows Ctrl+N, and the plain N starts a new game as well. A held key acts once: each
    // new game sleeps 100 ms, longer than the key repeats take.
    // Mended on purpose: see docs/architecture.md, "Mends".
    {.storeKey = "NewGame",
     .name = QT_TRANSLATE_NOOP("Bindings", "New game"),
     .defaultKeys = "N, Ctrl+N",
     .commandId = kNewGameCommand,
     .autoRepeat = false,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Start a new game"),
     .helpButton = QT_TRANSLATE_NOOP("Bindings", "the NEW button"),
     .defaultPadButtons = "back"},
    // A held P pauses or resumes once; the keyboard's own Pause key does the same.
    {.storeKey = "Pause",
     .name = QT_TRANSLATE_NOOP("Bindings", "Pause"),
     .defaultKeys = "P, Pause",
     .commandId = kPauseCommand,
     .autoRepeat = false,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Pause the game, or carry on"),
     .helpButton = QT_TRANSLATE_NOOP("Bindings", "the PAUSE button"),
     .defaultPadButtons = "start"},
    {.storeKey = "Help",
     .name = QT_TRANSLATE_NOOP("Bindings", "Help"),
     .defaultKeys = "F1",
     .commandId = kHelpCommand,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Open the help window")},
    {.storeKey = "FullScreen",
     .name = QT_TRANSLATE_NOOP("Bindings", "Full screen"),
     .defaultKeys = "F11",
     .commandId = kFullScreenCommand,
     .autoRepeat = false,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Full screen, or back to the window")},
    {.storeKey = "Scores",
     .name = QT_TRANSLATE_NOOP("Bindings", "Scores"),
     .defaultKeys = "Ctrl+H",
     .commandId = kScoresCommand,
     .autoRepeat = false,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Show the best ten games")},
    // The desktop's own key for quitting: File > Exit, so the game is kept or not as there.
    {.storeKey = "Exit",
     .name = QT_TRANSLATE_NOOP("Bindings", "Quit"),
     .defaultKeys = "Ctrl+Q",
     .commandId = kExitCommand,
     .autoRepeat = false,
     .helpText = QT_TRANSLATE_NOOP("Bindings", "Quit the game")},
});

// The keys of a default or stored text, in order; empty parts are left out.
constexpr std::vector<std::string_view> splitKeys(std::string_view text)
{
    std::vector<std::string_view> keys;
    for (;;) {
        const std::size_t end = text.find(kKeySeparator);
        if (const std::string_view key = text.substr(0, end); !key.empty()) keys.push_back(key);
        if (end == std::string_view::npos) return keys;
        text.remove_prefix(end + kKeySeparator.size());
    }
}

// The binding that runs a menu command, or null.
constexpr const Binding* bindingForCommand(int commandId)
{
    for (const Binding& binding : kBindings)
        if (binding.commandId != kNoCommand && binding.commandId == commandId) return &binding;
    return nullptr;
}

// Whether a command is that of an item of the menu bar outside the choice submenus: those are the
// items a menu shows a binding's key after.
constexpr bool hasMenuItem(int commandId)
{
    using Items = std::span<const MenuItem>;
    for (const Items items :
         {Items(kFileItems), Items(kSwitchItems), Items(&kPauseItem, 1), Items(&kFullScreenItem, 1), Items(kHelpItems)})
        for (const MenuItem& item : items)
            if (item.commandId == commandId) return true;
    return false;
}

inline constexpr bool kBindingsAreWhole = [] {
    std::vector<std::string_view> storeKeys, keys, buttons;
    for (const Binding& binding : kBindings) {
        // Each row runs one thing; only a piece key may come without a key by default.
        if ((binding.gameKey == GameKey::Other) == (binding.commandId == kNoCommand)) return false;
        if (binding.commandId != kNoCommand && !hasMenuItem(binding.commandId)) return false;
        const std::vector<std::string_view> own = splitKeys(binding.defaultKeys);
        if (own.empty() && binding.gameKey == GameKey::Other) return false;
        storeKeys.push_back(binding.storeKey);
        keys.insert(keys.end(), own.begin(), own.end());
        for (const std::string_view button : splitKeys(binding.defaultPadButtons)) {
            if (!isPadButtonName(button)) return false;
            buttons.push_back(button);
        }
    }
    // No store key, no default key and no default button is in two rows.
    for (std::vector<std::string_view>* list : {&storeKeys, &keys, &buttons}) {
        std::sort(list->begin(), list->end());
        if (std::adjacent_find(list->begin(), list->end()) != list->end()) return false;
    }
    // Every piece key has exactly one row.
    for (const GameKey key : {GameKey::MoveLeft, GameKey::MoveRight, GameKey::Turn, GameKey::TurnBack,
                              GameKey::FallFaster, GameKey::Drop}) {
        const auto rows = std::count_if(kBindings.begin(), kBindings.end(),
                                        [key](const Binding& binding) { return binding.gameKey == key; });
        if (rows != 1) return false;
    }
    return true;
}();
static_assert(kBindingsAreWhole,
              "a binding runs nothing or two things, a command with no menu item or no default key, has an "
              "unknown pad button; or two share a store key, key or button; or a piece key has not one binding");

}  // namespace klotzfall::control
