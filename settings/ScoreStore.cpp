#include "settings/ScoreStore.h"

#include <QDateTime>

#include "logging/Logging.h"
#include "settings/GameSettings.h"
#include "settings/PendingWrites.h"

namespace klotzfall::settings {

namespace {

// Every row a transform reads is kept, whatever the best score: the table is filtered when read.
constexpr std::int32_t kNoCeiling = -1;

}  // namespace

ScoreTable readScoreTable(SettingsReader& store)
{
    // The rows first, then the best: every row was stored after its game's best, and the best only
    // rises, so a best read later is at least any row read before it, whatever another copy writes.
    const GroupEntries entries = store.readGroup(kScoresGroup);
    const std::int32_t best = readBestScore(store);
    std::vector<std::string> problems;
    ScoreTable table = scoreTableFrom(entries, QDateTime::currentSecsSinceEpoch(), best, problems);
    for (const std::string& problem : problems)
        qCWarning(logging::lcKlotzfall) << "settings: [Scores]" << problem.c_str() << "- left out";
    return table;
}

WriteOutcome recordScore(const ScoreRow& row, SettingsWriter& store)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    return store.writeGroupIf(
        kScoresGroup,
        [row, now](const GroupEntries& entries) -> std::optional<GroupEntries> {
            std::vector<std::string> problems;
            ScoreTable table = scoreTableFrom(entries, now, kNoCeiling, problems);
            if (!insertScore(table, row)) return std::nullopt;
            return groupEntriesOf(table);
        },
        pendingScoreRow(row));
}

WriteOutcome clearScores(SettingsWriter& store)
{
    return store.writeGroupIf(
        kScoresGroup,
        [](const GroupEntries& entries) -> std::optional<GroupEntries> {
            if (entries.empty()) return std::nullopt;
            return GroupEntries{};
        },
        pendingScoresCleared());
}

std::string endedNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return formatEndedAt(now.toSecsSinceEpoch(), now.offsetFromUtc());
}

}  // namespace klotzfall::settings
