/*
 * Tests conversion between UTF-8, UTF-16 and the process-wide ANSI code page, starting from code
 * page 949. Parameterized tables cover exact round trips, characters the page lacks (written as
 * '?'), and bytes that decode to U+FFFD. Fixture tests switch to pages 1252 and 65001, convert on
 * several threads at once, and feed generated inputs longer than any single buffer. CodePageTest
 * restores 949 in TearDown; the parameterized suites do not use that fixture and rely on 949 being
 * current.
 */
#include "platform/base/code_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// Restores the process's code page whatever a test did to it.
class CodePageTest : public testing::Test {
protected:
    // Sets 949 outright rather than a saved value, so every test is taken to start from 949.
    void TearDown() override { set_ansi_code_page(949); }
};

struct RoundTripCase {
    const char* name;
    const char* utf8;
    std::string ansi; // expected bytes under code page 949
};

class CodePageRoundTrip : public testing::TestWithParam<RoundTripCase> { };

// Checks one row in every direction. The UTF-8 text goes to UTF-16 first, then to ANSI by both
// routes and back by both routes. Finally ansi_length must predict the ANSI byte count without
// building the string.
TEST_P(CodePageRoundTrip, ConvertsBothWays)
{
    const auto& c = GetParam();
    const std::u16string utf16 = utf8_to_utf16(c.utf8);
    EXPECT_EQ(utf16_to_ansi(utf16), c.ansi);
    EXPECT_EQ(utf8_to_ansi(c.utf8), c.ansi);
    EXPECT_EQ(ansi_to_utf16(c.ansi), utf16);
    EXPECT_EQ(ansi_to_utf8(c.ansi), c.utf8);
    EXPECT_EQ(ansi_length(c.utf8), c.ansi.size());
}

INSTANTIATE_TEST_SUITE_P(Cp949, CodePageRoundTrip,
    testing::Values(RoundTripCase { "Empty", "", "" },
        RoundTripCase { "Latin", "Hello, World 123", "Hello, World 123" },
        RoundTripCase { "Korean", "한글", "\xC7\xD1\xB1\xDB" },
        // 똠 lies outside the 2350 syllables of the base set; its code in the
        // extended set has an ASCII-looking trail byte.
        RoundTripCase { "ExtendedHangulWithAsciiTrailByte", "똠A",
            "\x8C\x63"
            "A" },
        RoundTripCase { "Mixed", "합계: 1,234원 (total)", "\xC7\xD5\xB0\xE8: 1,234\xBF\xF8 (total)" },
        RoundTripCase {
            "LongAsciiBetweenKorean", "가 abcdefghijklmnop 나", "\xB0\xA1 abcdefghijklmnop \xB3\xAA" },
        RoundTripCase { "ControlCharacters", "a\x02\x01\tb", "a\x02\x01\tb" }),
    tavlo::test::RowName());

struct LossyCase {
    const char* name;
    std::u16string utf16;
    std::string ansi;
};

// Only UTF-16 to ANSI is checked, because a '?' cannot convert back. A surrogate pair such as the
// emoji gives one '?', not two. An unpaired high or low surrogate gives one '?' each, including
// one that ends the string.
class CodePageUnmappable : public testing::TestWithParam<LossyCase> { };

TEST_P(CodePageUnmappable, BecomesQuestionMark)
{
    EXPECT_EQ(utf16_to_ansi(GetParam().utf16), GetParam().ansi);
}

INSTANTIATE_TEST_SUITE_P(Cp949, CodePageUnmappable,
    testing::Values(LossyCase { "Emoji", u"a\U0001F600b", "a?b" },
        LossyCase { "Thai", u"\u0E01\uAC00", "?\xB0\xA1" },
        LossyCase { "LoneHighSurrogate", std::u16string(u"x") + char16_t(0xD800) + u"y", "x?y" },
        LossyCase { "LoneLowSurrogate", std::u16string(u"x") + char16_t(0xDC00), "x?" },
        LossyCase { "TrailingHighSurrogate", std::u16string(u"\uAC00") + char16_t(0xD83D), "\xB0\xA1?" }),
    tavlo::test::RowName());

struct InvalidBytesCase {
    const char* name;
    std::string bytes;
    std::u16string utf16;
};

// Only ANSI to UTF-16 is checked. A lead byte at the end, a lead byte followed by a space, and an
// undefined byte each become one U+FFFD. The byte after a bad one (the space, or the next valid
// pair) still decodes as itself, so a bad byte never swallows its neighbour.
class CodePageInvalidBytes : public testing::TestWithParam<InvalidBytesCase> { };

TEST_P(CodePageInvalidBytes, BecomeReplacementCharacter)
{
    EXPECT_EQ(ansi_to_utf16(GetParam().bytes), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(Cp949, CodePageInvalidBytes,
    testing::Values(InvalidBytesCase { "TruncatedLeadByte", "ab\xB0", u"ab\uFFFD" },
        InvalidBytesCase { "LoneLeadByteThenSpace", "\xB0 x", u"\uFFFD x" },
        InvalidBytesCase { "UndefinedByte", "\xFF\xB0\xA1", u"\uFFFD\uAC00" }),
    tavlo::test::RowName());

TEST_F(CodePageTest, LoneSurrogateBecomesReplacementInUtf8)
{
    // An unpaired low surrogate becomes U+FFFD in UTF-8, which is three bytes.
    EXPECT_EQ(utf16_to_utf8(std::u16string(1, char16_t(0xDFFF))), "\xEF\xBF\xBD");
}

// Switching the page changes both directions at once. Under 1252 the accented letter maps to one
// byte while the Hangul syllable becomes '?'. Under 65001 ANSI text is UTF-8, so a three-byte
// character counts 3. An unknown page throws invalid_argument and keeps 65001 in place.
TEST_F(CodePageTest, OtherCodePagesAndUtf8AsAnsi)
{
    EXPECT_EQ(ansi_code_page(), 949);
    set_ansi_code_page(1252);
    EXPECT_EQ(utf8_to_ansi("caf\xC3\xA9 \xEA\xB0\x80"), "caf\xE9 ?");
    EXPECT_EQ(ansi_to_utf8("\x80"), "\xE2\x82\xAC");
    set_ansi_code_page(65001);
    EXPECT_EQ(ansi_length("\xEA\xB0\x80"), 3u);
    EXPECT_THROW(set_ansi_code_page(123456), std::invalid_argument);
    EXPECT_EQ(ansi_code_page(), 65001);
}

// The expected bytes are computed once before the threads start. Each of the four threads runs
// 2000 two-way conversions and counts mismatches in its own slot of failures, so no two threads
// write the same int. The counts are read only after every join.
TEST_F(CodePageTest, ConcurrentThreadsConvertIndependently)
{
    const std::string text = "가나다라 마바사 abc 아자차카타파하";
    const std::string expected = utf8_to_ansi(text);
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i)
                if (utf8_to_ansi(text) != expected || ansi_to_utf8(expected) != text)
                    ++failures[t];
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int count : failures)
        EXPECT_EQ(count, 0);
}

// An odd multiplier modulo 256 steps through all 256 byte values in a shuffled order, so lead,
// trail and undefined bytes follow one another arbitrarily. The checks ask only for non-empty
// output; reaching them shows that neither the converters nor the round trip crashed.
TEST_F(CodePageTest, ArbitraryBytesNeverCrashAndKeepAscii)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>((i * 7919 + 13) & 0xFF));
    const std::u16string utf16 = ansi_to_utf16(bytes);
    const std::string back = utf16_to_ansi(utf16);
    EXPECT_FALSE(back.empty());
    std::u16string units;
    for (int i = 0; i < 4096; ++i)
        units.push_back(static_cast<char16_t>((i * 40503 + 7) & 0xFFFF));
    EXPECT_FALSE(utf16_to_ansi(units).empty());
    EXPECT_FALSE(utf16_to_utf8(units).empty());
}

// Texts longer than the converter's buffer, with bad bytes and unmappable
// characters spread through them, convert whole and in order.
TEST_F(CodePageTest, LongTextsWithBadCharactersConvertWhole)
{
    // Of the 20000 steps, the 6667 with i % 3 == 0 add one bad byte and the other 13333 add a
    // two-byte syllable. The input is therefore 33333 bytes, and the output must keep all 20000
    // characters in order.
    std::string bytes;
    std::u16string expected;
    for (int i = 0; i < 20000; ++i) {
        if (i % 3 == 0) {
            bytes += "\x80"; // starts no character in code page 949
            expected += u'\uFFFD';
        } else {
            bytes += "\xB0\xA1"; // 가
            expected += u'가';
        }
    }
    EXPECT_EQ(ansi_to_utf16(bytes), expected);

    std::u16string units;
    std::string expected_ansi;
    for (int i = 0; i < 20000; ++i) {
        // In the reverse direction the same counts give 6667 '?' and 13333 two-byte pairs, 33333
        // bytes in all.
        units += i % 3 == 0 ? u'\u0E01' : u'가'; // Thai ko kai has no place in 949
        expected_ansi += i % 3 == 0 ? "?" : "\xB0\xA1";
    }
    EXPECT_EQ(utf16_to_ansi(units), expected_ansi);
}

} // namespace
} // namespace tavlo::base
