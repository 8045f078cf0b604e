/*
 * Checks the blank-trimming helpers on narrow and UTF-16 strings. A table runs each text through
 * trim_blanks and trim_spaces_and_tabs. Direct calls then try trim, trim_start, trim_end and
 * trim_line with explicit character sets.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/blanks.h"
#include "tests/support/named_rows.h"

namespace tavlo::text {
namespace {

// Each expected field is the exact result one of the two trim functions must return for text.
struct TrimCase {
    const char* name;
    std::string text;
    std::string blanks_trimmed;
    std::string spaces_and_tabs_trimmed;
};

class Trim : public testing::TestWithParam<TrimCase> { };

TEST_P(Trim, EachSetOfBlanks)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(trim_blanks(c.text), c.blanks_trimmed);
    EXPECT_EQ(trim_spaces_and_tabs(c.text), c.spaces_and_tabs_trimmed);
}

// OnlyBlanks shows how the two sets differ: trim_spaces_and_tabs keeps the CR LF that trim_blanks
// removes. NulIsNoBlank shows that a NUL byte stops trimming from either side.
INSTANTIATE_TEST_SUITE_P(Cases, Trim,
    testing::Values(TrimCase { "Empty", "", "", "" }, TrimCase { "OnlyBlanks", " \t\r\n ", "", "\r\n" },
        TrimCase { "BothEnds", " \ta b\t ", "a b", "a b" },
        TrimCase { "InnerBlanksStay", "a \t\r\n b", "a \t\r\n b", "a \t\r\n b" },
        TrimCase { "LineBreaks", "\r\n값\r\n", "값", "\r\n값\r\n" },
        TrimCase { "NoBreakSpaceIsNoBlank", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0" },
        TrimCase { "NulIsNoBlank", std::string(" \0x ", 4), std::string("\0x", 2), std::string("\0x", 2) }),
    test::RowName());

TEST(Trim, EitherEndWithAnySet)
{
    EXPECT_EQ(trim_line("\r\t name \r"), "name");
    // A line of a file written with CR LF: spaces and tabs before, and the
    // carriage return too after.
    EXPECT_EQ(trim_end(trim_start(" \tkey = 1 \r", spaces_and_tabs), " \t\r"), "key = 1");
    EXPECT_EQ(trim_start("--x--", "-"), "x--");
    EXPECT_EQ(trim_end("--x--", "-"), "--x");
    // Every character of the text is in the set, so trimming from both ends leaves an empty
    // string.
    EXPECT_EQ(trim("xyx", "xy"), "");
    EXPECT_EQ(trim(u"\u3000 값\u00A0", u" \u00A0\u3000"), u"값");
}

} // namespace
} // namespace tavlo::text
