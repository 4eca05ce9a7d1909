/*
 * Checks how a stored text becomes a 32-bit number, without any file. Each row of a table gives a
 * text, how many of its characters may be read and the number that must come out, and one
 * parameterized test runs them all. A separate test pins the capacity that belongs to each of the
 * keys it names, which the table passes in by hand as 7 or 11.
 */
#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "settings/SettingsAccess.h"

using namespace klotzfall::settings;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The capacity counts characters, not digits: blanks and the sign use it up. With 7, "-123456789"
// gives -123456, and seven blanks before a 5 give 0.
struct ParseCase {
    // A view with its own length, so a text can hold a NUL and go on after it.
    std::string_view text;
    std::size_t capacity;
    std::int32_t expected;
};

// Shown in test names, so only letters and digits appear as they are.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << "text_";
    for (const char ch : c.text) {
        // The mask below keeps a negative char to one byte: 0xc2 prints as "_xc2_", not with
        // leading f digits.
        if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
            *os << ch;
        else
            *os << "_x" << std::hex << (static_cast<unsigned>(ch) & 0xffu) << std::dec << "_";
    }
    *os << "_capacity_" << c.capacity;
}

class ParseSettingTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettingTextTest, ReadsTheLeadingNumberWithinTheCapacity)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseSettingText(c.text, c.capacity);
    // A text without a number is 0 and not absent, so even "" and "x1" must give a value. The
    // assertion also guards the dereference that follows.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected) << "text \"" << c.text << "\" capacity " << c.capacity;
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSettingTextTest,
    testing::Values(ParseCase{"", 7, 0}, ParseCase{"5", 7, 5}, ParseCase{"0", 7, 0}, ParseCase{" 3", 7, 3},
                    ParseCase{" \t\n\v\f\r4", 7, 4}, ParseCase{"+2", 7, 2}, ParseCase{"-1", 7, -1},
                    ParseCase{"1x", 7, 1}, ParseCase{"1 2", 7, 1}, ParseCase{"x1", 7, 0}, ParseCase{"-", 7, 0},
                    ParseCase{"+-1", 7, 0}, ParseCase{"- 1", 7, 0}, ParseCase{"0x1F", 7, 0}, ParseCase{"007", 7, 7},
                    ParseCase{"1\0"
                              "2"sv,
                              7, 1},
                    ParseCase{"\xc2\xa0"
                              "5",
                              7, 0},  // a no-break space is not a blank
                    // Only the capacity is read, so digits past it are never seen.
                    ParseCase{"1234567890", 7, 1234567}, ParseCase{"       5", 7, 0},
                    ParseCase{"-123456789", 7, -123456}, ParseCase{"12", 0, 0}, ParseCase{"1234567890", 11, 1234567890},
                    // Beyond 32 bits the number saturates.
                    ParseCase{"2147483647", 11, kMax}, ParseCase{"2147483648", 11, kMax},
                    ParseCase{"4294967295", 11, kMax}, ParseCase{"-2147483648", 11, kMin},
                    ParseCase{"-2147483649", 11, kMin}, ParseCase{"99999999999999999999999999999", 100, kMax},
                    ParseCase{"-99999999999999999999999999999", 100, kMin}));

// Eleven characters just hold "-2147483648", the longest 32-bit number with its sign.
TEST(SettingCapacityTest, BestHoldsElevenCharactersEveryOtherKeySeven)
{
    EXPECT_EQ(settingCapacity("Best"), 11u);
    for (const std::string_view key : {"Tileset", "FontColor", "MAINFON", "isPaintResh", "isShowNext", "SoundOn"})
        EXPECT_EQ(settingCapacity(key), 7u) << key;
}

}  // namespace
