/*
 * Checks the splitters against one table of texts cut at '|'. Each row runs for_each_piece and
 * for_each_record_piece with a one-byte separator, then for_each_record_piece again with a
 * multi-byte separator. It also runs split_record_string on a UTF-16 copy into a list the call
 * replaces, and on 260 joined copies into string views. The two rules differ only on empty text:
 * for_each_piece yields one empty piece, while the record rule yields none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/split.h"
#include "tests/support/named_rows.h"

namespace tavlo::text {
namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    Pieces pieces; // by for_each_piece; for_each_record_piece gives none for ""
};

class Split : public testing::TestWithParam<SplitCase> { };

// Widens byte by byte rather than decoding UTF-8, so the Korean row becomes one unit per byte. The
// '|' units still sit where they were, which is all the split depends on.
template <class Char> std::basic_string<Char> widen(const std::string& text)
{
    return std::basic_string<Char>(text.begin(), text.end());
}

TEST_P(Split, BothRulesOverEveryKindOfText)
{
    const SplitCase& c = GetParam();
    const Pieces records = c.text.empty() ? Pieces {} : c.pieces;

    Pieces pieces;
    for_each_piece(c.text, '|', [&](std::string_view piece) { pieces.emplace_back(piece); });
    EXPECT_EQ(pieces, c.pieces);

    pieces.clear();
    for_each_record_piece(c.text, '|', [&](std::string_view piece) { pieces.emplace_back(piece); });
    EXPECT_EQ(pieces, records);

    // A separator of several bytes, as a character beyond ASCII has in UTF-8.
    std::string wide_separated = c.text;
    // The next search starts at the replaced position, and the inserted sequence holds no '|', so
    // each separator is replaced exactly once.
    for (std::size_t at = wide_separated.find('|'); at != std::string::npos;
         at = wide_separated.find('|', at))
        wide_separated.replace(at, 1, "§");
    pieces.clear();
    for_each_record_piece(wide_separated, "§", [&](std::string_view piece) { pieces.emplace_back(piece); });
    EXPECT_EQ(pieces, records);

    // UTF-16 record strings (the report library's), list replaced.
    std::vector<std::u16string> wide { u"dropped" };
    // The list starts with a stale entry, so an exact match proves the call replaces the contents
    // rather than appending.
    split_record_string(widen<char16_t>(c.text), u'|', wide);
    std::vector<std::u16string> expected;
    for (const std::string& piece : records)
        expected.push_back(widen<char16_t>(piece));
    EXPECT_EQ(wide, expected);

    // A long text (the fast path) cuts as the short ones it joins, into views.
    std::string long_text;
    Pieces long_expected;
    for (int i = 0; i < 260; ++i) {
        // Copies are joined with '|', so the pieces are the copies' pieces back to back. For the
        // Empty row, 259 separators give 260 empty pieces, one per copy. For "A|B|", the joins
        // give "A|B||A|B|…", which repeats A, B, "".
        long_text += (i ? "|" : "") + c.text;
        long_expected.insert(long_expected.end(), c.pieces.begin(), c.pieces.end());
    }
    std::vector<std::string_view> views { "dropped" };
    // The views point into long_text, which stays alive until the comparison below.
    split_record_string(std::string_view(long_text), '|', views);
    EXPECT_EQ(Pieces(views.begin(), views.end()), long_expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Split,
    testing::Values(SplitCase { "Empty", "", { "" } }, SplitCase { "OneCharacter", "x", { "x" } },
        SplitCase { "Two", "A|B", { "A", "B" } }, SplitCase { "TrailingSeparator", "A|B|", { "A", "B", "" } },
        SplitCase { "LeadingSeparator", "|A", { "", "A" } }, SplitCase { "LoneSeparator", "|", { "", "" } },
        SplitCase { "OnlySeparators", "||", { "", "", "" } },
        SplitCase { "EmptyInTheMiddle", "a||b", { "a", "", "b" } },
        SplitCase { "Korean", "이름|부서", { "이름", "부서" } },
        SplitCase { "LongPiece", std::string(300, 'x') + "|y", { std::string(300, 'x'), "y" } }),
    test::RowName());

} // namespace
} // namespace tavlo::text
