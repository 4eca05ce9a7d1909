// What the game keeps in the store, on top of its two primitives: the Options menu's choices and
// switches, read into GameState at start-up, and the best score. No Qt: any SettingsReader /
// SettingsWriter will do.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

// Reads every option (Tileset, FontColor, MAINFON, Zoom, isPaintResh, isShowNext, SoundOn, KeepGame,
// in that order) into state. A choice field only ever lands on a value of its menu group; an absent key
// leaves its field as it is.
void readOptions(game::GameState& state, SettingsReader& store);

// The stored best score, 0 when absent. Callers take it as unsigned.
std::int32_t readBestScore(SettingsReader& store);

// Stores score when it beats the stored best (both taken unsigned 32-bit), the compare and the
// write as one step of the store; writes "%d" text. Declined when it does not beat the best.
WriteOutcome storeBestScore(int score, SettingsWriter& store);

}  // namespace klotzfall::settings
