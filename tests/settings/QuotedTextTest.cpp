// Text from a file as the log shows it: nothing in it reaches the terminal as a control.
#include <string>

#include <gtest/gtest.h>

#include "settings/QuotedText.h"

using namespace klotzfall::settings;

namespace {

TEST(QuotedTextTest, EscapesWhatCouldActOnATerminalAndKeepsTheRest)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"abc", "\"abc\""},
        {"", "\"\""},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\x1b[2J\x1b]0;title\x07", R"("\x1b[2J\x1b]0;title\x07")"},
        {"one\ntwo\r\tthree", R"("one\ntwo\r\tthree")"},
        {std::string("nul\0del\x7f", 8), R"("nul\x00del\x7f")"},
        {"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x9c\x93 \xf0\x9f\x8e\xb2",
         "\"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x9c\x93 \xf0\x9f\x8e\xb2\""},
        // C1 controls, and bytes that are no UTF-8: stray, cut short, overlong, a surrogate.
        {"\xc2\x9b"
         "31m",
         R"("\xc2\x9b31m")"},
        {"\xff\xfe", R"("\xff\xfe")"},
        {"\xe2\x82", R"("\xe2\x82")"},
        {"\xc0\xaf", R"("\xc0\xaf")"},
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedText(c.text), c.quoted) << c.quoted;
}

TEST(QuotedTextTest, ALongTextIsCutAndItsSizeTold)
{
    const std::string longText(kMaxQuotedBytes + 80, 'x');
    EXPECT_EQ(quotedText(longText), '"' + std::string(kMaxQuotedBytes, 'x') + "\"... (200 bytes)");
    EXPECT_EQ(quotedText(std::string(kMaxQuotedBytes, 'x')), '"' + std::string(kMaxQuotedBytes, 'x') + '"');
}

}  // namespace
