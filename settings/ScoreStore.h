// The best ten games in the settings store: read with the clock of now and a warning for each
// damaged row, and a game entered as one read-compare-write step of the store.
#pragma once

#include <optional>

#include "settings/ScoreTable.h"
#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

// The table as the store holds it now; each row left out leaves a warning.
ScoreTable readScoreTable(SettingsReader& store);

// Enters row into the table under the store's lock, against the table as it is then: Declined
// when it does not rank among the best ten.
WriteOutcome recordScore(const ScoreRow& row, SettingsWriter& store);

// Empties the table; the best score stays.
WriteOutcome clearScores(SettingsWriter& store);

// The moment now as a row's "ended" field: local time with its offset.
std::string endedNow();

}  // namespace klotzfall::settings
