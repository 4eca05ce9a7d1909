/*
 * Checks how the best score is written to and read from the settings file. Each test writes a file
 * into a folder of its own, opens a store, calls the function and compares its answer, and after a
 * store attempt also the lines left in the file. Folder and file come before the store, which is
 * given no path.
 */
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsFolder.h"
#include "tests/settings/StoredValueCases.h"

using namespace klotzfall::settings;

namespace {

using namespace klotzfall::settings::cases;

class StoreBestScoreTest : public testing::TestWithParam<BestCase> {};

TEST_P(StoreBestScoreTest, StoresOnlyAScoreAboveTheBestTakenUnsigned)
{
    const BestCase& c = GetParam();
    SettingsFolder folder;
    ASSERT_TRUE(folder.isValid());
    // Without a stored best the file has only its section header, so an absent entry is tried too.
    folder.writeConf(c.storedBest ? QByteArray("[General]\nBest=") + *c.storedBest + "\n" : QByteArray("[General]\n"));

    SettingsStore store;
    EXPECT_EQ(storeBestScore(c.score, store), c.stores ? WriteOutcome::Written : WriteOutcome::Declined);
    QByteArray bestLine;
    // The lines are read while the store is still alive, so a written score must have reached the
    // file by then.
    for (const QByteArray& line : folder.confLines())
        if (line.startsWith("Best=")) bestLine = line;
    if (c.bestAfter) {
        EXPECT_EQ(bestLine, QByteArray("Best=") + *c.bestAfter);
    } else {
        EXPECT_TRUE(bestLine.isEmpty()) << bestLine.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, StoreBestScoreTest, testing::ValuesIn(kBestCases),
                         [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

// A list is no text to the INI reader: the best counts as absent, and a score of 0 does not beat it.
TEST(IniBestScoreTest, AListIsAbsent)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=\"1\", \"2\"\n");
    SettingsStore store;
    EXPECT_EQ(storeBestScore(0, store), WriteOutcome::Declined);
    // A declined score leaves the unreadable entry as it was.
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=\"1\", \"2\""}));
}

TEST(ReadBestScoreTest, ReadsTheStoredNumberOrZero)
{
    for (const ReadBestCase& c : kReadBestCases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        SettingsFolder folder;
        // The absent case is an entirely empty file, without even the section header.
        folder.writeConf(c.stored ? QByteArray("[General]\nBest=\"") + *c.stored + "\"\n" : QByteArray());
        SettingsStore store;
        EXPECT_EQ(readBestScore(store), c.expected);
    }
}

}  // namespace
