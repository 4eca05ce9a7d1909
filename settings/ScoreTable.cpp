/*
 * Turns the stored texts of a score group into a ranked table, and works out the group's new keys
 * when a game enters it. Everything comes in as arguments, the current time included, and no state
 * is kept between calls. For reading, scoreTableFrom lets sortedGroup pass each key through
 * rowPlace and each text through parseScoreRow, then keeps the ranked rows and reports the rest as
 * problem lines. For entering, withScoreEntered sorts the same way, asks insertScore for the
 * place, and lays the keys out around the rows that could not be read. Dates are compared as UTC
 * seconds, which the calendar helpers at the top compute.
 */
#include "settings/ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>

#include "settings/QuotedText.h"

namespace klotzfall::settings {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits that fits an int32_t, and nothing else.
std::optional<std::int32_t> digitsValue(std::string_view text)
{
    // The digit check comes first because from_chars would take a leading minus sign. An empty
    // text is refused here too, since all_of holds for it.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits may still be too large: "2147483648" comes back as an out-of-range error, not as
    // a wrapped number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Exactly `width` digits.
std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t width)
{
    // Without this check substr would throw for a start past the end, or hand back fewer digits
    // than asked for.
    if (at + width > text.size()) return std::nullopt;
    const auto value = digitsValue(text.substr(at, width));
    return value ? std::optional<int>(*value) : std::nullopt;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the array directly, so it must already be known to lie in 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date, by the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day)
{
    // January and February count as the end of the year before, so a leap day is the last day of
    // its year and shifts no other month. For 1970-01-01, y is 1969, era 4, yearOfEra 369,
    // dayOfYear 306 and dayOfEra 135080; 4 * 146097 + 135080 - 719468 gives 0.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil, with the same years that begin in March.
void civilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    // Division truncates toward zero, so negative days are lowered first to land in the era
    // before: -1 gives era -1 and dayOfEra 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(days - era * 146097);
    // The leap days are taken out before dividing by 365. The last term matters only on the era's
    // final day: 146096 - 100 + 4 - 1 is 145999, which gives year 399, where 146000 would give
    // 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, so 10 and 11 are January and February of the next calendar
    // year. Day 306 gives 1532 / 153 = 10, then day 1 and month 1.
    const int shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
}

// Rounds down where / truncates: floorDiv(-1, 86400) is -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Unsigned, as the best score compares.
bool isAbove(std::int32_t score, std::int32_t best)
{
    // A negative best therefore counts as a very large one; -1 becomes 4294967295, which no score
    // is above.
    return static_cast<std::uint32_t>(score) > static_cast<std::uint32_t>(best);
}

}  // namespace

std::optional<std::int64_t> parseEndedAt(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS then Z or +HH:MM / -HH:MM.
    if (text.size() != 20 && text.size() != 25) return std::nullopt;
    const auto year = fixedDigits(text, 0, 4);
    const auto month = fixedDigits(text, 5, 2);
    const auto day = fixedDigits(text, 8, 2);
    const auto hour = fixedDigits(text, 11, 2);
    const auto minute = fixedDigits(text, 14, 2);
    const auto second = fixedDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    // The month is tested before daysInMonth uses it as an index. A second of 60 is refused, so a
    // leap second does not parse.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z') return std::nullopt;
    } else {
        const auto offsetHours = fixedDigits(text, 20, 2);
        const auto offsetMinutes = fixedDigits(text, 23, 2);
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':' || !offsetHours || !offsetMinutes ||
            *offsetHours > 14 || *offsetMinutes > 59)
            return std::nullopt;
        // Positive east of UTC, so it is subtracted from the local time below: 23:10:05+01:00 is
        // 22:10:05 UTC.
        offsetSeconds = (*offsetHours * 60 + *offsetMinutes) * 60 * (text[19] == '-' ? -1 : 1);
    }
    const std::int64_t local =
        daysFromCivil(*year, *month, *day) * 86400 + std::int64_t{*hour} * 3600 + *minute * 60 + *second;
    return local - offsetSeconds;
}

std::string formatEndedAt(std::int64_t utcSeconds, int offsetSeconds)
{
    const std::int64_t local = utcSeconds + offsetSeconds;
    // Rounding down keeps inDay within 0 to 86399 for moments before 1970 as well: -1 at offset 0
    // is day -1, second 86399, written as 1969-12-31T23:59:59+00:00.
    const std::int64_t days = floorDiv(local, 86400);
    const auto inDay = static_cast<int>(local - days * 86400);
    int year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    // The sign is written on its own, so hours and minutes come from the magnitude: -5400 becomes
    // -01:30.
    const int offset = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month, day, inDay / 3600,
                  inDay / 60 % 60, inDay % 60, offsetSeconds < 0 ? '-' : '+', offset / 3600, offset / 60 % 60);
    return text;
}

std::string formatPlayTime(std::int32_t seconds)
{
    char text[24];
    // Minutes do not carry into hours: 7507 seconds are 125 minutes and 7 seconds.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string formatScoreRow(const ScoreRow& row)
{
    return std::to_string(row.score) + ' ' + std::to_string(row.rows) + ' ' + std::to_string(row.level) + ' ' +
           formatPlayTime(row.playSeconds) + ' ' + row.endedAt;
}

// Sets why only when it refuses the text; on success why is left as it was.
std::optional<ScoreRow> parseScoreRow(std::string_view text, std::int64_t nowUtcSeconds, std::string& why)
{
    if (text.size() > kMaxScoreRowBytes) {
        why = "longer than " + std::to_string(kMaxScoreRowBytes) + " characters";
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    // Each single space separates, so two in a row make an empty field, which then fails the field
    // count or the number checks.
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        fields.push_back(text.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    if (fields.size() != 5) {
        why = "not five fields";
        return std::nullopt;
    }
    // digitsValue would refuse a minus sign anyway; this pass only gives the clearer reason. The
    // date is left out of it.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!fields[i].empty() && fields[i].front() == '-') {
            why = "a negative number";
            return std::nullopt;
        }
    }
    const auto score = digitsValue(fields[0]);
    const auto rows = digitsValue(fields[1]);
    const auto level = digitsValue(fields[2]);
    const std::string_view time = fields[3];
    const std::size_t colon = time.find(':');
    // -1 stands for no number: a digit run never reads as one.
    const std::int32_t minutes = colon == std::string_view::npos ? -1 : digitsValue(time.substr(0, colon)).value_or(-1);
    // Exactly two characters must follow the colon, so "3:5" is refused while "3:25" and "03:25"
    // both read as 205 seconds.
    const std::int32_t seconds = colon == std::string_view::npos || time.size() != colon + 3
                                     ? -1
                                     : digitsValue(time.substr(colon + 1)).value_or(-1);
    const auto ended = parseEndedAt(fields[4]);
    // The cap on minutes keeps the sum below within an int32_t: at most 35791393 * 60 + 59 =
    // 2147483639.
    if (!score || !rows || !level || *level < 1 || minutes < 0 || seconds < 0 || seconds > 59 ||
        minutes > std::numeric_limits<std::int32_t>::max() / 60 - 1 || !ended) {
        why = "not a score, rows, level, m:ss and a date";
        return std::nullopt;
    }
    if (*ended > nowUtcSeconds + kFutureSlackSeconds) {
        why = "ended more than a day from now";
        return std::nullopt;
    }
    // The date is kept as its text, so the offset it was written with is not lost.
    return ScoreRow{*score, *rows, *level, minutes * 60 + seconds, std::string(fields[4])};
}

namespace {

// The place a key names, 1 to 10, spelled as the game writes it; 0 for any other key.
std::int32_t rowPlace(const std::string& key)
{
    const auto place = digitsValue(key);
    // Comparing the spelling refuses "01", which would otherwise claim the same place as "1".
    if (!place || *place < 1 || *place > static_cast<std::int32_t>(kScoreTableRows) || std::to_string(*place) != key)
        return 0;
    return *place;
}

struct ReadableRow {
    std::int32_t place = 0;
    ScoreRow row;
    // The stored text as it was found, so that withScoreEntered can write it back unchanged.
    std::string text;
};

struct UnreadableRow {
    std::int32_t place = 0;
    // None when the stored value is not a text.
    std::optional<std::string> text;
    std::string why;
};

// A group's keys sorted out: the rows that can be read, ranked; those that cannot, by place; and
// the keys that name no row.
struct SortedGroup {
    std::vector<ReadableRow> readable;
    std::vector<UnreadableRow> unreadable;
    std::vector<std::pair<std::string, std::optional<std::string>>> others;
};

SortedGroup sortedGroup(const GroupEntries& entries, std::int64_t nowUtcSeconds, std::int32_t best)
{
    SortedGroup group;
    for (const auto& [key, text] : entries) {
        const std::int32_t place = rowPlace(key);
        if (place == 0) {
            // Kept with its value, because withScoreEntered has to hand these keys back.
            group.others.emplace_back(key, text);
            continue;
        }
        if (!text) {
            group.unreadable.push_back({place, std::nullopt, "not a text"});
            continue;
        }
        std::string why;
        std::optional<ScoreRow> row = parseScoreRow(*text, nowUtcSeconds, why);
        // A row above the best joins the unreadable ones with its text, so it is reported like
        // them.
        if (row && isAbove(row->score, best)) {
            row.reset();
            why = "above the best score";
        }
        if (row)
            group.readable.push_back({place, std::move(*row), *text});
        else
            group.unreadable.push_back({place, *text, std::move(why)});
    }
    // Equal scores keep the order of their keys' numbers.
    std::sort(group.readable.begin(), group.readable.end(), [](const ReadableRow& a, const ReadableRow& b) {
        // std::sort is not stable, so the tie has to be settled by place explicitly.
        return a.row.score != b.row.score ? a.row.score > b.row.score : a.place < b.place;
    });
    std::sort(group.unreadable.begin(), group.unreadable.end(),
              [](const UnreadableRow& a, const UnreadableRow& b) { return a.place < b.place; });
    return group;
}

std::string describedRow(const UnreadableRow& row)
{
    return "row " + std::to_string(row.place) + (row.text ? ' ' + quotedText(*row.text) : std::string()) + ": " +
           row.why;
}

// One line for every key that names no row: a table may hold thousands of them.
constexpr std::size_t kNamedOtherKeys = 5;

std::string describedOthers(const SortedGroup& group)
{
    const std::size_t count = group.others.size();
    std::string text =
        std::to_string(count) + (count == 1 ? " key that is no row" : " keys that are no rows") + " of the best ten: ";
    for (std::size_t i = 0; i < count && i < kNamedOtherKeys; ++i)
        text += (i > 0 ? ", " : "") + quotedText(group.others[i].first);
    // With seven such keys, five are named and the line ends in "and 2 more".
    if (count > kNamedOtherKeys) text += " and " + std::to_string(count - kNamedOtherKeys) + " more";
    return text;
}

}  // namespace

ScoreTable scoreTableFrom(const GroupEntries& entries, std::int64_t nowUtcSeconds, std::int32_t best,
                          std::vector<std::string>& problems)
{
    SortedGroup group = sortedGroup(entries, nowUtcSeconds, best);
    for (const UnreadableRow& row : group.unreadable) problems.push_back(describedRow(row));
    if (!group.others.empty()) problems.push_back(describedOthers(group));
    ScoreTable table;
    for (ReadableRow& row : group.readable) table.push_back(std::move(row.row));
    return table;
}

GroupEntries groupEntriesOf(const ScoreTable& table)
{
    GroupEntries entries;
    for (std::size_t i = 0; i < table.size() && i < kScoreTableRows; ++i)
        entries.emplace_back(std::to_string(i + 1), formatScoreRow(table[i]));
    return entries;
}

std::optional<GroupEntries> withScoreEntered(const GroupEntries& entries, const ScoreRow& row,
                                             std::int64_t nowUtcSeconds, std::vector<std::string>& problems)
{
    // Every row is ranked, whatever the best score: the table is filtered when read.
    constexpr std::int32_t kNoCeiling = -1;
    // Taken unsigned, the ceiling of -1 is the highest value there is, so isAbove turns no row
    // away.
    SortedGroup group = sortedGroup(entries, nowUtcSeconds, kNoCeiling);
    ScoreTable table;
    for (const ReadableRow& kept : group.readable) table.push_back(kept.row);
    // The table now has the new row at this index and may have lost its last one; group.readable
    // is unchanged, and the loop below relies on that.
    const std::optional<std::size_t> entered = insertScore(table, row);
    if (!entered) return std::nullopt;

    GroupEntries made;
    // One longer than the table, so that a place from 1 to 10 indexes it directly.
    std::vector<bool> held(kScoreTableRows + 1, false);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows after the new one sit one further on than in group.readable. With two kept rows and
        // entered at 1, the texts are readable[0], the new row, readable[1].
        const std::string& text = i < *entered    ? group.readable[i].text
                                  : i == *entered ? formatScoreRow(row)
                                                  : group.readable[i - 1].text;
        made.emplace_back(std::to_string(i + 1), text);
        held[i + 1] = true;
    }
    // Unreadable rows that can stay claim their keys first, and only then are the displaced ones
    // placed, so a moved row cannot take a key another still holds. The pointers stay valid
    // because group.unreadable is not changed any more.
    std::vector<const UnreadableRow*> displaced;
    for (const UnreadableRow& kept : group.unreadable) {
        if (held[static_cast<std::size_t>(kept.place)]) {
            displaced.push_back(&kept);
            continue;
        }
        made.emplace_back(std::to_string(kept.place), kept.text);
        held[static_cast<std::size_t>(kept.place)] = true;
    }
    // The ranked rows hold every key up to table.size(). If they hold 1 to 3 and unreadable rows
    // sit at 3 and 4, the one at 4 stays and the one at 3 moves to 5.
    std::size_t free = table.size() + 1;
    for (const UnreadableRow* moved : displaced) {
        while (free <= kScoreTableRows && held[free]) ++free;
        // A value that is no text has no line this can write elsewhere.
        if (!moved->text || free > kScoreTableRows) {
            problems.push_back(describedRow(*moved) + " - gives its place to a game");
            continue;
        }
        made.emplace_back(std::to_string(free), moved->text);
        held[free] = true;
        problems.push_back(describedRow(*moved) + " - moved to " + std::to_string(free) + " to make room for a game");
    }
    for (auto& other : group.others) made.push_back(std::move(other));
    return made;
}

std::optional<std::size_t> insertScore(ScoreTable& table, const ScoreRow& row)
{
    // Expects a table ranked best first. The strict comparison puts an equal score after those
    // already there: 200 entering 300, 200, 200, 100 gets index 3.
    const auto at =
        std::find_if(table.begin(), table.end(), [&row](const ScoreRow& kept) { return kept.score < row.score; });
    // Worked out before the insertion, which may invalidate the iterator.
    const auto place = static_cast<std::size_t>(at - table.begin());
    // A full table with no lower score gives place 10, and the table is then left untouched.
    if (place >= kScoreTableRows) return std::nullopt;
    table.insert(at, row);
    if (table.size() > kScoreTableRows) table.resize(kScoreTableRows);
    return place;
}

}  // namespace klotzfall::settings
