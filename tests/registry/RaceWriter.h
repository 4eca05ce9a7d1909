// One of the copies that race in RegistryTwoCopiesTest: this test program started again with
// "--race <root> <mutex> <first score> <seed>", ending its games one after the other, each storing
// its best and entering its row into the table, as the game does at a game over.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "settings/GameSettings.h"
#include "settings/RegistryStore.h"
#include "settings/ScoreTable.h"

namespace klotzfall::settings::testing {

struct RaceOrder {
    std::int32_t firstScore;  // the copies' scores differ: one copy's are even, the other's odd
    unsigned seed;            // the order this copy ends them in
};

constexpr int kRaceGames = 40;
inline constexpr char kRaceEndedAt[] = "2026-12-18T23:10:05+00:00";
inline const std::int64_t kRaceNow = parseEndedAt(kRaceEndedAt).value_or(0);

// Shuffled, so that a lost write of either copy, early or late, loses a row that ranks.
inline std::vector<std::int32_t> raceScores(const RaceOrder& order)
{
    std::vector<std::int32_t> scores(kRaceGames);
    std::iota(scores.begin(), scores.end(), 0);
    std::shuffle(scores.begin(), scores.end(), std::mt19937(order.seed));
    for (std::int32_t& score : scores) score = order.firstScore + 2 * score;
    return scores;
}

inline std::wstring raceArguments(const RegistryPlace& place, const RaceOrder& order)
{
    return L"--race " + place.root + L" " + place.mutexName + L" " + std::to_wstring(order.firstScore) + L" " +
           std::to_wstring(order.seed);
}

// The copy's whole run; answers whether every write was made.
inline bool runRace(const std::string& root, const std::string& mutexName, const RaceOrder& order)
{
    RegistryPlace place;
    place.root.assign(root.begin(), root.end());
    place.mutexName.assign(mutexName.begin(), mutexName.end());
    RegistryStore store({}, place);
    for (const std::int32_t score : raceScores(order)) {
        if (storeBestScore(score, store) == WriteOutcome::Failed) return false;
        const ScoreRow row{score, 1, 1, 60, kRaceEndedAt};
        const WriteOutcome entered =
            store.writeGroupIf(kScoresGroup, [row](const GroupEntries& entries) -> std::optional<GroupEntries> {
                std::vector<std::string> problems;
                ScoreTable table = scoreTableFrom(entries, kRaceNow, -1, problems);
                if (!insertScore(table, row)) return std::nullopt;
                return groupEntriesOf(table);
            });
        if (entered == WriteOutcome::Failed) return false;
    }
    return store.writeQueued(60000);
}

}  // namespace klotzfall::settings::testing
