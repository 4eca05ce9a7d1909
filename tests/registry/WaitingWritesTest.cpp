/*
 * Checks how WaitingWrites merges writes that wait under the same key, as seen through what keep,
 * find and takeAll return. A later text replaces the earlier one, while transforms of one group
 * are chained into a single write. The helpers build the two kinds of write, and the tests run the
 * merged transform on an empty group to see which steps took effect and in what order.
 */
#include <string>

#include <gtest/gtest.h>

#include "settings/WaitingWrites.h"

using namespace klotzfall::settings;

namespace {

// The key is captured by value, so the transform can run after the argument is gone. Rows are
// added at the end, so their order shows the order of the runs.
GroupTransform appending(const std::string& key)
{
    return [key](GroupEntries entries) -> std::optional<GroupEntries> {
        entries.emplace_back(key, "x");
        return entries;
    };
}

WaitingWrite text(const std::string& key, const std::string& value)
{
    return {key, value, [](std::optional<std::int32_t>) { return true; }, {}};
}

std::vector<std::string> keysOf(const std::vector<WaitingWrite>& writes)
{
    std::vector<std::string> keys;
    for (const WaitingWrite& write : writes) keys.push_back(write.key);
    return keys;
}

TEST(WaitingWritesTest, ALaterTextTakesTheKeysPlaceAndGroupWritesRunOneAfterTheOther)
{
    WaitingWrites pending;
    EXPECT_TRUE(pending.keep({"Scores/", {}, {}, appending("1")}));
    EXPECT_TRUE(pending.keep(text("Best", "10")));
    EXPECT_FALSE(pending.keep(text("Best", "20"))) << "the key waits already";
    EXPECT_EQ(pending.find("Best")->text, "20");
    EXPECT_FALSE(pending.keep({"Scores/", {}, {}, appending("2")}));
    EXPECT_EQ(pending.find("Tileset"), nullptr);

    // The table's rows go after the best they follow, both group writes in their order.
    const std::vector<WaitingWrite> writes = pending.takeAll();
    EXPECT_EQ(keysOf(writes), (std::vector<std::string>{"Best", "Scores/"}));
    // The first transform turns {} into {1}, and the second gets that result and makes {1, 2}.
    EXPECT_EQ(writes[1].transform({}), (GroupEntries{{"1", "x"}, {"2", "x"}}));
    EXPECT_TRUE(pending.isEmpty());
}

// A transform that declines leaves what the one before it made, and either may decline alone.
TEST(WaitingWritesTest, AGroupWriteThatDeclinesKeepsTheOtherOnesWork)
{
    const GroupTransform declines = [](const GroupEntries&) { return std::optional<GroupEntries>(); };
    WaitingWrites first;
    first.keep({"Scores/", {}, {}, appending("1")});
    first.keep({"Scores/", {}, {}, declines});
    EXPECT_EQ(first.takeAll()[0].transform({}), (GroupEntries{{"1", "x"}}));

    WaitingWrites second;
    second.keep({"Scores/", {}, {}, declines});
    second.keep({"Scores/", {}, {}, appending("2")});
    // With nothing made before it, the second transform has to start from the entries the whole
    // write was given.
    EXPECT_EQ(second.takeAll()[0].transform({}), (GroupEntries{{"2", "x"}}));

    WaitingWrites both;
    both.keep({"Scores/", {}, {}, declines});
    both.keep({"Scores/", {}, {}, declines});
    // When both decline the result is nullopt, which differs from an empty group.
    EXPECT_EQ(both.takeAll()[0].transform({}), std::nullopt);
}

}  // namespace
