// The look the player chooses and the switches, as one table: menu text, command id, the value the
// GameState field takes, the number kept in the settings store, and how stored numbers map back.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/GameState.h"

struct Choice {
    std::string_view menuText;
    int commandId;
    int value;        // what the GameState field holds
    int storeValue;   // the digit written to the store
};

struct ChoiceGroup {
    std::string_view storeKey;
    int GameState::*field;
    std::span<const Choice> choices;
    // The field's value for a stored number that names no choice; none leaves the field as it is.
    std::optional<int> otherStoredValue;
};

// A switch whose field takes a stored number unchanged and flips between 0 and 1 from its menu item.
struct SwitchSetting {
    std::string_view storeKey;  // read at start-up; only the sound switch is ever written back
    std::string_view menuText;
    int commandId;
    int GameState::*field;
};

inline constexpr std::array<Choice, 9> kTilesetChoices = {{
    {"Classic", 32772, 130, 0},
    {"Primitival art", 32773, 144, 1},
    {"Child's pictures", 32774, 145, 2},
    {"Flowers", 32775, 146, 3},
    {"Snow", 32778, 147, 4},
    {"Grass", 32780, 148, 5},
    {"Fresh flowers", 32782, 149, 6},
    {"Grey", 32789, 162, 7},
    {"Colors", 32790, 163, 8},
}};

inline constexpr std::array<Choice, 4> kBackgroundChoices = {{
    {"Klotzfall", 32783, 131, 0},
    {"Lizard", 32784, 150, 1},
    {"Flowers", 32785, 151, 2},
    {"Flower", 32786, 152, 3},
}};

constexpr int kThemeOrange = 32787;
constexpr int kThemeBlue = 32788;
constexpr int kThemeGreen = 32791;

inline constexpr std::array<Choice, 3> kThemeChoices = {{
    {"Orange", kThemeOrange, kThemeOrange, 1},
    {"Blue", kThemeBlue, kThemeBlue, 0},
    // Deliberate: see docs/architecture.md, "Quirks".
    {"Green ", kThemeGreen, kThemeGreen, 2},
}};

// Deliberate: see docs/architecture.md, "Quirks".
inline constexpr ChoiceGroup kTilesetGroup{"Tileset", &GameState::tilesetId, kTilesetChoices, std::nullopt};
inline constexpr ChoiceGroup kBackgroundGroup{"MAINFON", &GameState::backgroundId, kBackgroundChoices, 152};
inline constexpr ChoiceGroup kThemeGroup{"FontColor", &GameState::fontColor, kThemeChoices, kThemeBlue};

// In the order LoadSettings reads them.
inline constexpr std::array<ChoiceGroup, 3> kChoiceGroups = {kTilesetGroup, kThemeGroup, kBackgroundGroup};

constexpr int kShowGridCommand = 32776;
constexpr int kShowNextCommand = 32777;
constexpr int kSoundCommand = 32779;
constexpr int kPauseCommand = 32781;
constexpr int kNewGameCommand = 57600;
constexpr int kAboutCommand = 57664;
constexpr int kExitCommand = 57665;
constexpr int kHelpCommand = 57670;

inline constexpr SwitchSetting kGridSwitch{"isPaintResh", "Show Grid", kShowGridCommand, &GameState::gridHidden};
inline constexpr SwitchSetting kNextSwitch{"isShowNext", "Show Next", kShowNextCommand, &GameState::nextHidden};
inline constexpr SwitchSetting kSoundSwitch{"SoundOn", "Sound", kSoundCommand, &GameState::soundOff};

// In the order LoadSettings reads them, after the choice groups.
inline constexpr std::array<SwitchSetting, 3> kSwitches = {kGridSwitch, kNextSwitch, kSoundSwitch};

constexpr std::string_view kBestKey = "Best";
