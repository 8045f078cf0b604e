/*
 * Checks how TextLayout breaks text into lines when measured by a fixed-width measurer. Each table
 * row gives a text, a width and a wrap flag together with the expected lines. Every produced
 * line's stored width must equal its measured width and stay within the box. A separate test
 * checks that page markers measure as two digits.
 */
#include <gtest/gtest.h>

#include "platform/report/fixed_text_measurer.h"
#include "platform/report/text_layout.h"
#include "tests/support/named_rows.h"

namespace tavlo::report {
namespace {

struct WrapCase {
    const char* name;
    const char* text;
    double width;
    bool wrap;
    std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> { };

// Every character is 10 wide (Hangul 20), so widths read as character counts.
TEST_P(Wrapping, BreaksLines)
{
    const WrapCase& c = GetParam();
    FixedTextMeasurer measurer(10, 12);
    TextLayout layout(measurer);
    std::vector<TextLine> lines;
    layout.break_lines(c.text, ReportFont {}, c.width, c.wrap, lines);
    std::vector<std::string> texts;
    const std::string_view text(c.text);
    for (const TextLine& line : lines) {
        // A TextLine holds a byte offset and a length into the input, so substr recovers the text
        // of each line.
        texts.emplace_back(text.substr(line.begin, line.length));
        EXPECT_DOUBLE_EQ(line.width, measurer.text_width(texts.back(), ReportFont {})) << texts.back();
        if (c.wrap && c.width > 0) {
            // A line may exceed the width only when a single character is wider than the box. 20
            // is the widest character here, so with width 5 each 10-wide line is still within
            // max(5, 20).
            EXPECT_LE(line.width, std::max(c.width, 10.0 * 2)) << texts.back();
        }
    }
    EXPECT_EQ(texts, c.lines);
}

// At width 40 a line holds four 10-wide characters. In LongWordAfterShortOne, "ab" stays alone
// because the next word is longer than a full line; that word starts a new line and breaks every
// four characters instead of filling "ab c".
const WrapCase k_wrap_cases[] = {
    { "Empty", "", 100, true, {} },
    { "FitsOnOneLine", "one two", 100, true, { "one two" } },
    { "WrapsAtBlank", "one two three", 70, true, { "one two", "three" } },
    { "ExactWidthFits", "abcde", 50, true, { "abcde" } },
    { "LongWordBreaksBetweenCharacters", "abcdefghij", 40, true, { "abcd", "efgh", "ij" } },
    { "LongWordAfterShortOne", "ab cdefghij", 40, true, { "ab", "cdef", "ghij" } },
    { "LineBreaksKept", "a\nb\r\nc\rd", 100, true, { "a", "b", "c", "d" } },
    { "TrailingBreakAddsNoLine", "a\n", 100, true, { "a" } },
    { "BlankLinesKept", "a\n\nb", 100, true, { "a", "", "b" } },
    { "LeadingBlanksOfParagraphKept", "  ab cd", 50, true, { "  ab", "cd" } },
    { "BlanksAtWrapDropped", "ab    cd", 30, true, { "ab", "cd" } },
    { "NoWrapKeepsParagraphs", "one two three\nfour", 30, false, { "one two three", "four" } },
    { "ZeroWidthDoesNotWrap", "one two", 0, true, { "one two" } },
    { "Hangul", "가나다 라마", 60, true, { "가나다", "라마" } },
    { "HangulWithoutBlanks", "가나다라마바", 40, true, { "가나", "다라", "마바" } },
    { "NarrowerThanOneCharacter", "abc", 5, true, { "a", "b", "c" } },
    { "OnlyBlanks", "   ", 100, true, { "" } },
};

// Edge rows: width 0 turns wrapping off, text made only of blanks gives one empty line, and empty
// text gives no line at all.
INSTANTIATE_TEST_SUITE_P(Cases, Wrapping, testing::ValuesIn(k_wrap_cases), tavlo::test::RowName());

TEST(Wrapping, PageMarkersMeasureAsTwoDigits)
{
    FixedTextMeasurer measurer(10, 12);
    TextLayout layout(measurer);
    // The expected 30 is 10 for "p" plus 20 for the marker bytes that follow it, the width of two
    // 10-wide digits.
    EXPECT_DOUBLE_EQ(layout.measure("p\xEE\x80\x80", ReportFont {}), 30);
}

} // namespace
} // namespace tavlo::report
