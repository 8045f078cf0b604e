/*
 * Tests that lower_ascii, upper_ascii and is_ascii_letter change only A–Z and a–z, for char,
 * char16_t, char32_t and whole strings. same_text_ignoring_case, starts_with_ignoring_case,
 * CaseInsensitiveEqual and CaseInsensitiveHash must agree for narrow, wide and mixed texts. An
 * unordered_map built on the last two finds keys under any ASCII casing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/text/ascii_case.h"
#include "tests/support/named_rows.h"

namespace tavlo::text {
namespace {

TEST(AsciiCase, OnlyAsciiLettersChangeInEveryCodeUnitType)
{
    // The characters on either side of the letter ranges ('@', '[', '`',
    // '{'), a byte of UTF-8 Hangul, Latin-1 and full-width letters.
    struct Row {
        char32_t c;
        char32_t lower;
        char32_t upper;
        bool letter;
    };
    const Row rows[] = {
        { U'A', U'a', U'A', true }, { U'Z', U'z', U'Z', true }, { U'a', U'a', U'A', true },
        { U'z', U'z', U'Z', true }, { U'@', U'@', U'@', false }, { U'[', U'[', U'[', false },
        { U'`', U'`', U'`', false }, { U'{', U'{', U'{', false }, { U'7', U'7', U'7', false },
        { 0xC9, 0xC9, 0xC9, false }, // É
        { 0xFF21, 0xFF21, 0xFF21, false }, // full-width A
    };
    for (const Row& row : rows) {
        EXPECT_EQ(lower_ascii(row.c), row.lower) << std::hex << static_cast<std::uint32_t>(row.c);
        EXPECT_EQ(upper_ascii(row.c), row.upper) << std::hex << static_cast<std::uint32_t>(row.c);
        EXPECT_EQ(is_ascii_letter(row.c), row.letter) << std::hex << static_cast<std::uint32_t>(row.c);
        // The char16_t check runs only for code points that fit in 16 bits, and the char check
        // only for ASCII; larger values would change when narrowed.
        if (row.c <= 0xFFFF) {
            EXPECT_EQ(lower_ascii(static_cast<char16_t>(row.c)), static_cast<char16_t>(row.lower));
            EXPECT_EQ(upper_ascii(static_cast<char16_t>(row.c)), static_cast<char16_t>(row.upper));
        }
        if (row.c <= 0x7F) {
            EXPECT_EQ(lower_ascii(static_cast<char>(row.c)), static_cast<char>(row.lower));
            EXPECT_EQ(upper_ascii(static_cast<char>(row.c)), static_cast<char>(row.upper));
        }
    }
    // A byte above 0x7F (a signed char below zero) is never a letter.
    EXPECT_EQ(lower_ascii('\xC3'), '\xC3');
    EXPECT_FALSE(is_ascii_letter('\xC3'));
}

TEST(AsciiCase, WholeTextsFoldTheirAsciiLettersOnly)
{
    // UTF-8 bytes such as those of "한글" and "Ä" pass through, and only the ASCII letters change.
    EXPECT_EQ(lower_ascii("TcxGrid 한글 ÄB"), "tcxgrid 한글 Äb");
    EXPECT_EQ(upper_ascii("kor 한글 äb"), "KOR 한글 äB");
    EXPECT_EQ(lower_ascii(u"Page ÄÖ 페이지"), u"page ÄÖ 페이지");
    EXPECT_EQ(lower_ascii(""), "");
}

struct SameCase {
    const char* name;
    std::string a;
    std::string b;
    bool same;
    bool a_starts_with_b;
};

class SameText : public testing::TestWithParam<SameCase> { };

TEST_P(SameText, ComparesNarrowWideAndMixedTextsAlike)
{
    const SameCase& c = GetParam();
    EXPECT_EQ(same_text_ignoring_case(c.a, c.b), c.same);
    EXPECT_EQ(starts_with_ignoring_case(c.a, c.b), c.a_starts_with_b);
    // Widening byte by byte gives the same text only for ASCII, so the wide checks below run only
    // when both texts are ASCII.
    const std::u16string wide_a(c.a.begin(), c.a.end());
    const std::u16string wide_b(c.b.begin(), c.b.end());
    const auto ascii = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char byte) { return byte >= 0; });
    };
    if (ascii(c.a) && ascii(c.b)) {
        EXPECT_EQ(same_text_ignoring_case(wide_a, wide_b), c.same);
        // A wide text compared with a narrow one.
        EXPECT_EQ(same_text_ignoring_case(wide_a, c.b), c.same);
    }
    EXPECT_EQ(CaseInsensitiveEqual()(c.a, c.b), c.same);
    // Equal keys must hash alike for the map to work. Unequal keys may still collide, so the hash
    // is checked only when the texts are the same.
    if (c.same) {
        EXPECT_EQ(CaseInsensitiveHash()(c.a), CaseInsensitiveHash()(c.b));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SameText,
    testing::Values(SameCase { "Empty", "", "", true, true },
        SameCase { "EmptyPrefix", "abc", "", false, true },
        SameCase { "MixedCase", "TcxGridBandedColumn", "tcxgridbandedCOLUMN", true, true },
        SameCase { "Prefix", "HTTP://host", "http://", false, true },
        SameCase { "LongerPrefix", "ht", "http", false, false },
        SameCase { "BracketIsNotALetter", "[", "{", false, false },
        SameCase { "AtSignIsNotALetter", "@", "`", false, false },
        SameCase { "HangulAsWritten", "이름A", "이름a", true, true },
        SameCase { "DifferentHangul", "이름", "이룸", false, false },
        SameCase { "LatinOneAsWritten", "Ä", "ä", false, false }),
    test::RowName());

TEST(AsciiCase, AMapKeyedIgnoringCaseFindsEverySpelling)
{
    std::unordered_map<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> map;
    map.emplace("TotalPages", 1);
    map.emplace("고객명", 2);
    // find with a string_view compiles only because both the hash and the equality accept it, so
    // lookup needs no std::string.
    EXPECT_EQ(map.find(std::string_view("TOTALPAGES"))->second, 1);
    EXPECT_EQ(map.find(std::string_view("totalpages"))->second, 1);
    EXPECT_EQ(map.find(std::string_view("고객명"))->second, 2);
    // A prefix of a key is not found.
    EXPECT_EQ(map.find(std::string_view("TotalPage")), map.end());
}

} // namespace
} // namespace tavlo::text
