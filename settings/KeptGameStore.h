// Where Keep Game keeps the game in progress: <config dir>/Orvane/Klotzfall.game beside the
// settings file, replaced by copy and rename and taken under the settings file's lock, so that of
// two copies started at once only one plays the kept game on.
#pragma once

#include <optional>
#include <string>

#include "settings/KeptGame.h"
#include "settings/SettingsStore.h"
#include "settings/Store.h"

namespace klotzfall::settings {

// How long a start waits for the lock before it starts a new game instead, leaving the file.
constexpr int kTakeKeptGameWaitMs = 1000;

// The kept game's file beside the settings file; empty when there is no settings file either.
std::string keptGameFileName();

// Reads and removes the kept game in one step under the lock. None when there is none; a file that
// holds no game that can be played on is removed with a warning (one that is no regular file is
// left where it is), and so is one too large to be a kept game.
std::optional<KeptGame> takeKeptGame(Store& store);

// Replaces whatever is kept with this game, under the lock, waiting for it as long as the store's
// exit does; answers whether the game is in place. A game that could not be played on is not kept.
bool storeKeptGame(Store& store, const KeptGame& kept);

// Removes whatever is kept, under the lock: at an exit with no game in progress (one that ended),
// so that the next start begins a new game rather than one kept by an earlier run.
void dropKeptGame(Store& store);

}  // namespace klotzfall::settings
