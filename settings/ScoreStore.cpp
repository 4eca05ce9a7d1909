#include "settings/ScoreStore.h"

#include <QDateTime>

#include "logging/Logging.h"
#include "settings/FailureCauses.h"
#include "settings/GameSettings.h"
#include "settings/PendingWrites.h"

namespace klotzfall::settings {

namespace {

// Each row is told of once per run: the table is read at every game's end and every look at it.
void warnOfRows(const std::vector<std::string>& problems, const char* outcome)
{
    for (const std::string& problem : problems) {
        const std::string told = "[Scores] " + problem + outcome;
        if (isNewFailureCause(told)) qCWarning(logging::lcKlotzfall).noquote() << "settings:" << told.c_str();
    }
}

}  // namespace

ScoreTable readScoreTable(SettingsReader& store)
{
    // The rows first, then the best: every row was stored after its game's best, and the best only
    // rises, so a best read later is at least any row read before it, whatever another copy writes.
    const GroupEntries entries = store.readGroup(kScoresGroup);
    const std::int32_t best = readBestScore(store);
    std::vector<std::string> problems;
    ScoreTable table = scoreTableFrom(entries, QDateTime::currentSecsSinceEpoch(), best, problems);
    warnOfRows(problems, " - left out of the table, and left in the file as it is");
    return table;
}

WriteOutcome recordScore(const ScoreRow& row, SettingsWriter& store)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    return store.writeGroupIf(
        kScoresGroup,
        [row, now](const GroupEntries& entries) -> std::optional<GroupEntries> {
            std::vector<std::string> problems;
            std::optional<GroupEntries> made = withScoreEntered(entries, row, now, problems);
            warnOfRows(problems, "");
            return made;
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
