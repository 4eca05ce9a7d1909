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

// What this run itself last put in the kept game's file: an exit replaces or removes only that, so
// that a game another copy kept, or one this run could not take at its start, is never lost.
struct KeptByThisRun {
    std::optional<std::string> text;
};

struct KeptGameTake {
    std::optional<KeptGame> game;
    // The lock was not had within the wait: whatever is kept stays for a later take.
    bool busy = false;
};

// Reads and removes the kept game in one step under the lock, waiting up to waitMs for it (0: one
// try). No game when there is none; a file that holds no game that can be played on is removed
// with a warning (one that is no regular file is left where it is), and so is one too large to be
// a kept game. A busy lock is the caller's to tell.
KeptGameTake takeKeptGame(Store& store, int waitMs = kTakeKeptGameWaitMs);

// Puts this game in the file under the lock, within the store's exit wait, when nothing is kept
// there or only what this run put there; answers whether the game is in place, or waits in the
// pending file beside it because another writer held the lock (the next start, or that writer
// once it lets go, puts it in place when no other game is kept by then). A game that could not be
// played on is not kept, and a kept game this run did not write stays, with a warning, in place
// of this one.
bool storeKeptGame(Store& store, const KeptGame& kept, KeptByThisRun& ours);

// A kept game's text that waited in the pending file: put in place under the lock when no game is
// kept; one that is kept stays, and this one is dropped with a warning. While the lock is busy it
// goes back to the pending file.
void placeWaitingKeptGame(Store& store, const std::string& text);

// At an exit with no game in progress (one that ended): removes the kept game this run put in the
// file, if it is still there; a game kept by anyone else stays.
void dropKeptGame(Store& store, const KeptByThisRun& ours);

}  // namespace klotzfall::settings
