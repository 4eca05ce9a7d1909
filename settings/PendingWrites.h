// What a copy could not write at its exit because another writer held the settings file's lock,
// as the text of Klotzfall.pending beside the settings file: the next start, or the copy that held
// the lock once it lets go, makes those writes under the lock. Std only: the store reads and writes
// the file and makes the writes (SettingsStore.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/ScoreTable.h"

namespace klotzfall::settings {

// The first line of the text: the format's name, a blank and its version.
inline constexpr std::string_view kPendingFormat = "Klotzfall pending 1";
// A few keys, a few rows and a kept game take a few kilobytes; anything past this is damage.
constexpr std::size_t kMaxPendingBytes = 64 * 1024;

// One kind of write per field, each merged with another copy's as its kind asks.
struct PendingWrites {
    // Keys written as they are, by their name ("Tileset", "Controls/MoveLeft"): the latest wins.
    std::vector<std::pair<std::string, std::string>> settings;
    // A best score: the highest wins, compared as the best score compares.
    std::optional<std::int32_t> best;
    // The table's writes in the order they were made, each one line: a game entered ("row" and
    // its row) or the table cleared ("clear"). Every copy's are made, as games are.
    std::vector<std::string> scores;
    // A kept game's text: the first copy's stays, as a kept game never taken is never replaced.
    std::optional<std::string> keptGame;

    bool isEmpty() const { return settings.empty() && !best && scores.empty() && !keptGame; }
    friend bool operator==(const PendingWrites&, const PendingWrites&) = default;
};

// The lines of the table's writes.
std::string pendingScoreRow(const ScoreRow& row);
std::string pendingScoresCleared();

// The text, and the writes a text holds or why it holds none (damaged, another format, a newer
// version, a line that is none of ours).
std::string formatPendingWrites(const PendingWrites& writes);
std::optional<PendingWrites> parsePendingWrites(std::string_view text, std::string& problem);

// Adds later's writes to into, each by the rule of its kind; answers false when later's kept
// game gave way to the one into holds already.
bool mergePendingWrites(PendingWrites& into, const PendingWrites& later);

}  // namespace klotzfall::settings
