/*
 * Checks how a best score is stored and read back, starting from settings text written by hand
 * into a fresh folder. One table-driven test calls storeBestScore once per row, then compares both
 * its answer and the raw Best line left on disk. The other checks only how readBestScore turns
 * stored text into a number. In both, the file is in place before the store is made.
 */
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

struct BestCase {
    const char* name;
    // Pasted unquoted after Best=, so a row that needs quotes brings its own and "" gives an empty
    // value.
    std::optional<const char*> storedBest;  // none: no Best key
    int score;
    bool stores;
    std::optional<QByteArray> bestLineAfter;  // none: no Best line in the file
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name instead of its
// bytes.
void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

class StoreBestScoreTest : public testing::TestWithParam<BestCase> {};

// Taken unsigned, -1 is 4294967295, which no score exceeds, while -4 (4294967292) beats -5
// (4294967291). A missing best counts as 0, so a score of 0 is declined and no line appears.
TEST_P(StoreBestScoreTest, StoresOnlyAScoreAboveTheBestTakenUnsigned)
{
    const BestCase& c = GetParam();
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeConf(c.storedBest ? QByteArray("[General]\nBest=") + *c.storedBest + "\n" : QByteArray("[General]\n"));

    SettingsStore store;
    EXPECT_EQ(storeBestScore(c.score, store), c.stores ? WriteOutcome::Written : WriteOutcome::Declined);
    QByteArray bestLine;
    for (const QByteArray& line : folder.confLines())
        if (line.startsWith("Best=")) bestLine = line;
    if (c.bestLineAfter) {
        // The whole line is compared, so a declined score must leave even unreadable text such as
        // Best=abc as it was.
        EXPECT_EQ(bestLine, *c.bestLineAfter);
    } else {
        EXPECT_TRUE(bestLine.isEmpty()) << bestLine.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, StoreBestScoreTest,
    testing::Values(
        BestCase{"ZeroWithoutBest", std::nullopt, 0, false, std::nullopt},
        BestCase{"FirstScore", std::nullopt, 1, true, "Best=1"}, BestCase{"Equal", "100", 100, false, "Best=100"},
        BestCase{"Below", "100", 99, false, "Best=100"}, BestCase{"Above", "100", 101, true, "Best=101"},
        BestCase{"MinusOneIsNeverBeaten", "-1", std::numeric_limits<int>::max(), false, "Best=-1"},
        BestCase{"MinusOneIsNotBeatenByMinusOne", "-1", -1, false, "Best=-1"},
        BestCase{"LettersReadAsZero", "abc", 1, true, "Best=1"},
        BestCase{"LettersAndZero", "abc", 0, false, "Best=abc"}, BestCase{"EmptyText", "", 5, true, "Best=5"},
        BestCase{"NegativeScoreIsLargeUnsigned", "2147483647", -1, true, "Best=-1"},
        BestCase{"BothNegative", "-5", -4, true, "Best=-4"},
        BestCase{"LowestIntAboveHighestInt", "-2147483648", std::numeric_limits<int>::max(), false, "Best=-2147483648"},
        BestCase{"WritesTheLowestInt", "2147483647", std::numeric_limits<int>::min(), true, "Best=-2147483648"},
        // Eleven characters are read; the twelfth digit is never seen, and the rest saturates.
        BestCase{"PastTheCapacity", "123456789012", std::numeric_limits<int>::max(), false, "Best=123456789012"},
        BestCase{"ListIsAbsent", "\"1\", \"2\"", 0, false, "Best=\"1\", \"2\""}),
    [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST(ReadBestScoreTest, ReadsTheStoredNumberOrZero)
{
    struct Case {
        std::optional<const char*> stored;
        std::int32_t expected;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        SettingsFolder folder;
        // The quotes keep the leading blanks of "  +9" in the value. Without a stored text the
        // file is empty, lacking even its section header.
        folder.writeConf(c.stored ? QByteArray("[General]\nBest=\"") + *c.stored + "\"\n" : QByteArray());
        SettingsStore store;
        EXPECT_EQ(readBestScore(store), c.expected);
    }
}

}  // namespace
