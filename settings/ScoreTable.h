// The table of the best ten games, kept in the settings group [Scores] as keys "1" to "10": each
// row one line of plain text, "score rows level m:ss ended", e.g. "120 12 1 03:25
// 2026-12-18T23:10:05+00:00". Std only: the rows are parsed, checked and ranked here, and the
// store only reads and writes their texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

inline constexpr std::string_view kScoresGroup = "Scores";
constexpr std::size_t kScoreTableRows = 10;
// A row longer than this is damage, not a game: the longest real one is about fifty characters.
constexpr std::size_t kMaxScoreRowBytes = 80;
// A game may end up to a day "in the future" of this clock: another machine's clock, a time zone change.
constexpr std::int64_t kFutureSlackSeconds = 24 * 60 * 60;

struct ScoreRow {
    std::int32_t score = 0;
    std::int32_t rows = 0;
    std::int32_t level = 1;
    std::int32_t playSeconds = 0;  // running time only, pauses left out
    std::string endedAt;           // ISO 8601 local time with its offset
    bool operator==(const ScoreRow&) const = default;
};

// Best first; rows of equal score in the order they entered.
using ScoreTable = std::vector<ScoreRow>;

// The seconds since 1970 UTC of "YYYY-MM-DDTHH:MM:SS+HH:MM" (or "-HH:MM", or "Z"); none when the
// text is not exactly that or names no real moment.
std::optional<std::int64_t> parseEndedAt(std::string_view text);
// The moment utcSeconds as the local time offsetSeconds east of UTC, in the form parseEndedAt reads.
std::string formatEndedAt(std::int64_t utcSeconds, int offsetSeconds);

// "m:ss", minutes with at least two digits: "03:25", "125:07".
std::string formatPlayTime(std::int32_t seconds);
std::string formatScoreRow(const ScoreRow& row);
// The row of a stored text, or none with why it is refused: unparsable, negative, too long, or
// ended more than kFutureSlackSeconds after nowUtcSeconds.
std::optional<ScoreRow> parseScoreRow(std::string_view text, std::int64_t nowUtcSeconds, std::string& why);

// The table held by the group's keys "1" to "10", ranked; every other key and every row that
// cannot be read is left out, with a line in problems for each such row and one for all the other
// keys. Rows above best (both taken unsigned, as the best score's rule compares) are left out too:
// the best is stored first, so such a row cannot be a game's.
ScoreTable scoreTableFrom(const GroupEntries& entries, std::int64_t nowUtcSeconds, std::int32_t best,
                          std::vector<std::string>& problems);
// The group's keys for table, "1" first.
GroupEntries groupEntriesOf(const ScoreTable& table);

// The group's keys once row has entered the table, or none when it does not rank among the best
// ten. Only what must change changes: the rows that can be read take the keys from "1" on in their
// new order, each with its text as it stands. A row that cannot be read (a clock that was wrong
// may make a real game's look a day ahead) keeps its key and text unless a readable row needs its
// place; then it moves to the first key up to "10" that nothing holds, or, with none free or no
// text to move, gives its place up, with a line in problems. Every other key stays.
std::optional<GroupEntries> withScoreEntered(const GroupEntries& entries, const ScoreRow& row,
                                             std::int64_t nowUtcSeconds, std::vector<std::string>& problems);

// Puts row in its place, after every row of at least its score, and drops what falls past the
// tenth; answers its place from 0, or none when it does not enter.
std::optional<std::size_t> insertScore(ScoreTable& table, const ScoreRow& row);

}  // namespace klotzfall::settings
