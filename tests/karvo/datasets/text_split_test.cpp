/*
 * Tests two splitters. split_text cuts narrow text at '|' and appends the pieces after what the
 * vector already held; every bar ends a piece, so empty text still gives one empty piece.
 * split_record_string cuts wide text at the given separator and replaces the vector's contents;
 * empty text gives no pieces, and other control characters such as \x01 stay inside a piece. The
 * last test checks column_number against the same table of names used in its own file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "karvo/datasets/text_split.h"

namespace tavlo::karvo {
namespace {

using Pieces = std::vector<std::string>;
using WidePieces = std::vector<std::u16string>;

// One split_text case: the test name, the input text and the pieces expected after the "kept"
// entry.
struct SplitCase {
    const char* name;
    std::string text;
    Pieces pieces;
};

class SplitText : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitText, Pieces)
{
    // The vector starts with "kept", and the test expects it still first afterwards, which proves
    // the pieces are appended.
    Pieces pieces { "kept" };
    split_text(GetParam().text, '|', pieces);
    Pieces expected { "kept" };
    expected.insert(expected.end(), GetParam().pieces.begin(), GetParam().pieces.end());
    EXPECT_EQ(pieces, expected) << "appends without clearing";
}

// The name lambda turns each case's name field into the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, SplitText,
    testing::Values(SplitCase { "Empty", "", { "" } }, SplitCase { "One", "A", { "A" } },
        SplitCase { "Two", "A|B", { "A", "B" } }, SplitCase { "TrailingBar", "A|B|", { "A", "B", "" } },
        SplitCase { "LeadingBar", "|A", { "", "A" } }, SplitCase { "OnlyBars", "||", { "", "", "" } },
        SplitCase { "Korean", "이름|부서", { "이름", "부서" } }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct RecordCase {
    const char* name;
    std::u16string text;
    WidePieces pieces;
};

class SplitRecordString : public testing::TestWithParam<RecordCase> { };

TEST_P(SplitRecordString, Pieces)
{
    // "dropped" must be gone afterwards, because none of the expected vectors contain it.
    WidePieces pieces { u"dropped" };
    split_record_string(GetParam().text, u'\x02', pieces);
    EXPECT_EQ(pieces, GetParam().pieces);
}

// Empty text gives nothing, while a lone separator gives two empty pieces. A separator always
// stands between two pieces, even at the end, as TrailingSeparator shows.
INSTANTIATE_TEST_SUITE_P(Cases, SplitRecordString,
    testing::Values(RecordCase { "Empty", u"", {} }, RecordCase { "LoneSeparator", u"\x02", { u"", u"" } },
        RecordCase { "Two",
            u"A\x02"
            u"B",
            { u"A", u"B" } },
        RecordCase { "TrailingSeparator", u"A\x02", { u"A", u"" } },
        RecordCase { "FieldsStayTogether",
            u"a\x01"
            u"b\x02"
            u"c",
            { u"a\x01"
              u"b",
                u"c" } },
        RecordCase { "OneCharacter", u"x", { u"x" } }),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(ColumnNumber, ReadsTheNumberAfterSixCharacters)
{
    const std::pair<const char*, int> cases[] = {
        { "column0", 0 },
        { "column12", 12 },
        { "COLUMN3", 3 },
        { "abcdef7", 7 },
        { "column", -1 },
        { "columnx", -1 },
        { "column1x", -1 },
        { "col", -1 },
        { "", -1 },
        { "column-3", -3 },
        { "column+4", 4 },
        { "column+-4", -1 },
        { "column99999999999", -1 },
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(column_number(name), number) << name;
}

} // namespace
} // namespace tavlo::karvo
