/*
 * Turns writes that had to wait into a text of one entry per line and back, and joins two sets of
 * them. The word a line starts with tells the reader which field it belongs to. Reading and
 * merging share setLatest and isHigher, so repeated entries within one text settle as they do
 * between two sets: the last value of a key and the highest best score win. Table lines keep their
 * order, and merging never replaces a kept game already held.
 */
#include "settings/PendingWrites.h"

#include <algorithm>
#include <charconv>

namespace klotzfall::settings {

namespace {

// The blank is part of the prefix, so a longer word that begins with the same letters does not
// match, and cutting the prefix off leaves just the content.
constexpr std::string_view kSetPrefix = "set ";
constexpr std::string_view kBestPrefix = "best ";
constexpr std::string_view kRowPrefix = "row ";
constexpr std::string_view kClearLine = "clear";
constexpr std::string_view kGamePrefix = "game ";

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Unsigned, as the best score compares.
bool isHigher(std::int32_t score, std::int32_t than)
{
    // Seen as unsigned, -1 is 4294967295 and therefore higher than 5.
    return static_cast<std::uint32_t>(score) > static_cast<std::uint32_t>(than);
}

// Keeps each key once. A key already there takes the new text but holds its place in the order; a
// new one goes to the end.
void setLatest(PendingWrites& writes, const std::string& key, const std::string& text)
{
    const auto same = std::find_if(writes.settings.begin(), writes.settings.end(),
                                   [&key](const auto& entry) { return entry.first == key; });
    if (same != writes.settings.end())
        same->second = text;
    else
        writes.settings.emplace_back(key, text);
}

}  // namespace

// Gives the line without its newline, which formatPendingWrites adds.
std::string pendingScoreRow(const ScoreRow& row) { return std::string(kRowPrefix) + formatScoreRow(row); }

std::string pendingScoresCleared() { return std::string(kClearLine); }

// Keys and values go out as they are, with no escaping. The reader splits at the first '=', so a
// key must not contain one, and neither part may contain a newline.
std::string formatPendingWrites(const PendingWrites& writes)
{
    std::string text = std::string(kPendingFormat) + '\n';
    for (const auto& [key, value] : writes.settings) text += std::string(kSetPrefix) + key + '=' + value + '\n';
    if (writes.best) text += std::string(kBestPrefix) + std::to_string(*writes.best) + '\n';
    for (const std::string& line : writes.scores) text += line + '\n';
    if (writes.keptGame) {
        std::string_view game = *writes.keptGame;
        // Each line of the game gets its own prefix, so "a\nb\n" becomes "game a" and "game b".
        // Both min calls cover a last line without a newline: the search then finds nothing, and
        // the cut must not go past the end.
        while (!game.empty()) {
            const std::size_t end = std::min(game.find('\n'), game.size());
            text += std::string(kGamePrefix) + std::string(game.substr(0, end)) + '\n';
            game.remove_prefix(std::min(end + 1, game.size()));
        }
    }
    return text;
}

// One bad line refuses the whole text. problem is set only when nothing is returned.
std::optional<PendingWrites> parsePendingWrites(std::string_view text, std::string& problem)
{
    if (text.size() > kMaxPendingBytes) {
        problem = "larger than " + std::to_string(kMaxPendingBytes) + " bytes";
        return std::nullopt;
    }
    const std::size_t firstEnd = std::min(text.find('\n'), text.size());
    if (text.substr(0, firstEnd) != kPendingFormat) {
        problem = "not a pending file of this version";
        return std::nullopt;
    }
    PendingWrites writes;
    std::string game;
    int lineNumber = 1;
    // With a header and no newline after it, start lies past the end and the result is an empty
    // set of writes.
    for (std::size_t start = firstEnd + 1; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const auto refuse = [&](const char* why) {
            problem = "line " + std::to_string(lineNumber) + " " + why;
            return std::nullopt;
        };
        if (startsWith(line, kSetPrefix)) {
            const std::string_view entry = line.substr(kSetPrefix.size());
            const std::size_t equals = entry.find('=');
            // An empty key is refused; an empty value is allowed and is kept as such.
            if (equals == std::string_view::npos || equals == 0) return refuse("is no key=value");
            setLatest(writes, std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1)));
        } else if (startsWith(line, kBestPrefix)) {
            const std::string_view digits = line.substr(kBestPrefix.size());
            std::int32_t best = 0;
            // Read as signed, the way it was written, so "-1" comes back as the same 32 bits.
            // Anything left over after the digits refuses the line.
            const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), best);
            if (error != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
                return refuse("is no best score");
            if (!writes.best || isHigher(best, *writes.best)) writes.best = best;
        } else if (startsWith(line, kRowPrefix) || line == kClearLine) {
            // Kept word for word; whether a row holds a proper score is not checked here.
            writes.scores.emplace_back(line);
        } else if (startsWith(line, kGamePrefix)) {
            // Putting the newline back rebuilds the game's text line by line, blank lines
            // included. Its content is not judged here.
            game += std::string(line.substr(kGamePrefix.size())) + '\n';
        } else if (!line.empty()) {
            return refuse("is none of a pending file's");
        }
    }
    if (!game.empty()) writes.keptGame = std::move(game);
    return writes;
}

// The order of the two arguments matters: later's values replace those of into, and its table
// lines follow after them. When the answer is false, everything except the kept game has still
// been merged.
bool mergePendingWrites(PendingWrites& into, const PendingWrites& later)
{
    for (const auto& [key, value] : later.settings) setLatest(into, key, value);
    if (later.best && (!into.best || isHigher(*later.best, *into.best))) into.best = later.best;
    into.scores.insert(into.scores.end(), later.scores.begin(), later.scores.end());
    if (!later.keptGame) return true;
    if (into.keptGame) return false;
    into.keptGame = later.keptGame;
    return true;
}

}  // namespace klotzfall::settings
