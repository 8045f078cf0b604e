/*
 * Checks the conversions between UTF-8 and UTF-16. A table drives utf8_to_utf16, both as a string
 * result and in its two-call form: first measure with nullptr, then write into a buffer. Rows and
 * a seeded random comparison drive utf16_to_utf8, the latter against reference_utf8, a
 * unit-by-unit encoder built on append_utf8. In every row, ill-formed input turns into U+FFFD
 * replacements rather than an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/text/utf16.h"
#include "platform/text/utf8.h"
#include "tests/support/named_rows.h"

namespace tavlo::text {
namespace {

struct Utf16Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8ToUtf16 : public testing::TestWithParam<Utf16Case> { };

TEST_P(Utf8ToUtf16, IntoAStringAndIntoABuffer)
{
    const Utf16Case& c = GetParam();
    EXPECT_EQ(utf8_to_utf16(c.utf8), c.utf16);
    // With nullptr the call only measures, returning the number of UTF-16 units the text needs.
    const std::size_t length = utf8_to_utf16(c.utf8, nullptr);
    ASSERT_EQ(length, c.utf16.size());
    // One '#' past the measured length acts as a guard: if the writer went one unit too far, the
    // final unit would no longer be '#'.
    std::u16string buffer(length + 1, u'#');
    EXPECT_EQ(utf8_to_utf16(c.utf8, buffer.data()), length);
    EXPECT_EQ(buffer, c.utf16 + u'#') << "writes exactly the measured units";
}

// One U+FFFD per maximal ill-formed subsequence: a lead byte and the
// continuation bytes it could still take.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToUtf16,
    testing::Values(Utf16Case { "Empty", "", u"" }, Utf16Case { "Korean", "가a", u"가a" },
        Utf16Case { "Pair", "\xF0\x9F\x98\x80", u"\U0001F600" },
        Utf16Case { "TruncatedThreeBytes",
            "\xED\x95"
            "a",
            u"\uFFFD"
            "a" },
        Utf16Case { "TruncatedAtTheEnd", "a\xF0\x9F\x98", u"a\uFFFD" },
        Utf16Case { "Overlong", "\xC0\xAF", u"\uFFFD\uFFFD" },
        Utf16Case { "OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD" },
        Utf16Case { "Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
        Utf16Case { "BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },
        Utf16Case { "StrayContinuation", "\x80\xBF", u"\uFFFD\uFFFD" },
        Utf16Case { "InvalidLeadByte", "\xFF", u"\uFFFD" },
        Utf16Case { "EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3) }),
    test::RowName());

TEST(Utf16ToUtf8, PairsJoinAndLoneSurrogatesAreReplaced)
{
    // Lone surrogates are each replaced on their own wherever they sit: first, last, between
    // letters, or as a low unit before a high one. The neighbouring letters are kept.
    const std::pair<std::u16string, std::string> rows[] = {
        { u"", "" }, { u"a\x7F\x80\u07FF\u0800가\uFFFF", "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80가\xEF\xBF\xBF" },
        { u"\U0001F600", "\xF0\x9F\x98\x80" }, { std::u16string(1, 0xD83D), "\xEF\xBF\xBD" }, // high alone
        { std::u16string(1, 0xDE00) + u"a",
            "\xEF\xBF\xBD"
            "a" }, // low alone
        { std::u16string({ 0xDE00, 0xD83D }), "\xEF\xBF\xBD\xEF\xBF\xBD" }, // swapped
        { std::u16string({ u'a', 0xD800, u'b' }),
            "a\xEF\xBF\xBD"
            "b" }, // high between letters
        { std::u16string({ u'a', 0xDC00 }), "a\xEF\xBF\xBD" }, // low at the end
    };
    for (const auto& [utf16, utf8] : rows)
        EXPECT_EQ(utf16_to_utf8(utf16), utf8);
    EXPECT_EQ(join_surrogates(0xD83D, 0xDE00), U'\U0001F600');
    EXPECT_EQ(high_surrogate_of(U'\U0001F600'), 0xD83D);
    EXPECT_EQ(low_surrogate_of(U'\U0001F600'), 0xDE00);
}

// Code point by code point, the plain way, to check the fast encoder against.
std::string reference_utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // A high surrogate joins only when the next unit is a low one. Every other surrogate,
        // including a high one at the end, becomes 0xFFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            // Worked example for 0xD83D 0xDE00: (0xD83D − 0xD800) << 10 = 0x3D << 10 = 0xF400, and
            // 0xDE00 − 0xDC00 = 0x200. So c = 0x10000 + 0xF400 + 0x200 = 0x1F600, the value
            // join_surrogates must also give. The ++i then skips the consumed low unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        append_utf8(out, c);
    }
    return out;
}

TEST(Utf16ToUtf8, RandomMixturesMatchThePlainEncoder)
{
    // ASCII runs of every length around the four-unit steps, two- and
    // three-byte units, pairs, lone and swapped surrogates.
    const char16_t alphabet[]
        = { u'a', u'\x01', u'\x02', u'\x7F', 0x80, 0x7FF, 0x800, u'한', 0xFFFF, 0xD83D, 0xDE00 };
    // The fixed seed makes the 2000 rounds identical on every run, so a reported round number can
    // be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 23 units. The 'a' fill is overwritten just below.
        std::u16string text(random() % 24, u'a');
        for (char16_t& unit : text)
            unit = alphabet[random() % (random() % 2 ? 1 : std::size(alphabet))];
        ASSERT_EQ(utf16_to_utf8(text), reference_utf8(text)) << "round " << round;
    }
}

} // namespace
} // namespace tavlo::text
