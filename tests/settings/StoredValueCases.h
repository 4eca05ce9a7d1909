// The stored texts both stores are tested with, and what the game makes of them: the INI file's
// tests write each text as a line of [General], the registry's as the key's default value. Std
// only, so that the Windows build of the registry's tests shares it without Qt.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState.h"

namespace klotzfall::settings::cases {

constexpr int kOrange = 32787;
constexpr int kBlue = 32788;
constexpr int kGreen = 32791;

// The fields readOptions lands from the game's first six keys.
struct Loaded {
    int tilesetId;
    int themeId;
    int backgroundId;
    int gridHidden;
    int nextHidden;
    int soundMuted;
    bool operator==(const Loaded&) const = default;
};

inline Loaded loadedFields(const game::GameState& s)
{
    return {s.tilesetId, s.themeId, s.backgroundId, s.gridHidden, s.nextHidden, s.soundMuted};
}

inline void PrintTo(const Loaded& l, std::ostream* os)
{
    *os << "{tileset " << l.tilesetId << ", theme " << l.themeId << ", background " << l.backgroundId << ", grid "
        << l.gridHidden << ", next " << l.nextHidden << ", sound " << l.soundMuted << "}";
}

constexpr Loaded kFirstRun{130, kBlue, 151, 0, 0, 0};

struct TextsCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;  // key and stored text, in the order written
    Loaded expected;
};

inline void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

// MAINFON tells an absent key (151 stays) from a text read as 0 (131) and from an unknown number
// (152), so the cases about how a value is read use it.
inline const std::vector<TextsCase> kTextsCases = {
    {"NoKeys", {}, kFirstRun},
    {"EveryKey",
     {{"Tileset", "7"},
      {"FontColor", "2"},
      {"MAINFON", "1"},
      {"isPaintResh", "1"},
      {"isShowNext", "1"},
      {"SoundOn", "1"}},
     {162, kGreen, 150, 1, 1, 1}},
    {"TilesetFirst", {{"Tileset", "0"}}, kFirstRun},
    {"TilesetSecond", {{"Tileset", "1"}}, {144, kBlue, 151, 0, 0, 0}},
    {"TilesetLast", {{"Tileset", "9"}}, {173, kBlue, 151, 0, 0, 0}},
    {"TilesetTen", {{"Tileset", "10"}}, kFirstRun},
    {"TilesetMinusOne", {{"Tileset", "-1"}}, kFirstRun},
    {"FontColorOrange", {{"FontColor", "1"}}, {130, kOrange, 151, 0, 0, 0}},
    {"FontColorBlue", {{"FontColor", "0"}}, kFirstRun},
    {"FontColorFive", {{"FontColor", "5"}}, kFirstRun},
    {"MainfonFirst", {{"MAINFON", "0"}}, {130, kBlue, 131, 0, 0, 0}},
    {"MainfonLast", {{"MAINFON", "3"}}, {130, kBlue, 152, 0, 0, 0}},
    {"MainfonSeven", {{"MAINFON", "7"}}, {130, kBlue, 152, 0, 0, 0}},
    {"MainfonMinusOne", {{"MAINFON", "-1"}}, {130, kBlue, 152, 0, 0, 0}},
    {"EmptyTexts",
     {{"Tileset", ""}, {"FontColor", ""}, {"MAINFON", ""}, {"isPaintResh", ""}, {"isShowNext", ""}, {"SoundOn", ""}},
     {130, kBlue, 131, 0, 0, 0}},
    {"LetterAfterDigit", {{"MAINFON", "1a"}}, {130, kBlue, 150, 0, 0, 0}},
    {"LeadingBlank", {{"MAINFON", " 1"}}, {130, kBlue, 150, 0, 0, 0}},
    {"PlusSign", {{"Tileset", "+2"}}, {145, kBlue, 151, 0, 0, 0}},
    {"GridHiddenTwo", {{"isPaintResh", "2"}}, {130, kBlue, 151, 2, 0, 0}},
    {"GridMinusOne", {{"isPaintResh", "-1"}}, {130, kBlue, 151, -1, 0, 0}},
    {"SoundOnOneMutes", {{"SoundOn", "1"}}, {130, kBlue, 151, 0, 0, 1}},
    {"NextHiddenSeven", {{"isShowNext", "7"}}, {130, kBlue, 151, 0, 7, 0}},
    // Seven characters are read: "0000000" of "00000001" is 0.
    {"PastTheCapacity", {{"MAINFON", "00000001"}, {"isPaintResh", "1234567890"}}, {130, kBlue, 131, 1234567, 0, 0}},
    {"CommaInText", {{"MAINFON", "1, 2"}}, {130, kBlue, 150, 0, 0, 0}},
};

struct BestCase {
    const char* name;
    std::optional<const char*> storedBest;  // none: no Best key
    int score;
    bool stores;
    std::optional<const char*> bestAfter;  // none: still no Best key
};

inline void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<BestCase> kBestCases = {
    {"ZeroWithoutBest", std::nullopt, 0, false, std::nullopt},
    {"FirstScore", std::nullopt, 1, true, "1"},
    {"Equal", "100", 100, false, "100"},
    {"Below", "100", 99, false, "100"},
    {"Above", "100", 101, true, "101"},
    {"MinusOneIsNeverBeaten", "-1", std::numeric_limits<int>::max(), false, "-1"},
    {"MinusOneIsNotBeatenByMinusOne", "-1", -1, false, "-1"},
    {"LettersReadAsZero", "abc", 1, true, "1"},
    {"LettersAndZero", "abc", 0, false, "abc"},
    {"EmptyText", "", 5, true, "5"},
    {"NegativeScoreIsLargeUnsigned", "2147483647", -1, true, "-1"},
    {"BothNegative", "-5", -4, true, "-4"},
    {"LowestIntAboveHighestInt", "-2147483648", std::numeric_limits<int>::max(), false, "-2147483648"},
    {"WritesTheLowestInt", "2147483647", std::numeric_limits<int>::min(), true, "-2147483648"},
    // Eleven characters are read; the twelfth digit is never seen, and the rest saturates.
    {"PastTheCapacity", "123456789012", std::numeric_limits<int>::max(), false, "123456789012"},
};

struct ReadBestCase {
    std::optional<const char*> stored;  // none: no Best key
    std::int32_t expected;
};

inline const std::vector<ReadBestCase> kReadBestCases = {
    {std::nullopt, 0},
    {"0", 0},
    {"4711", 4711},
    {"-1", -1},
    {"abc", 0},
    {"12abc", 12},
    {"  +9", 9},
    {"2147483648", std::numeric_limits<std::int32_t>::max()},
    {"-2147483649", std::numeric_limits<std::int32_t>::min()},
    {"123456789012", std::numeric_limits<std::int32_t>::max()},
    {"@ByteArray(5)", 0},
};

}  // namespace klotzfall::settings::cases
