/*
 * Checks UTF-8 encoding of single code points and of UTF-32 strings. It also checks two decoders
 * that walk a byte view by advancing a position, and the validity and length queries. The decoders
 * share one table and differ only on surrogates: next_code_point passes a surrogate's value
 * through, while next_scalar_value replaces it with U+FFFD. utf8_decode must agree with the
 * next_code_point walk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/utf8.h"
#include "tests/support/named_rows.h"

namespace tavlo::text {
namespace {

TEST(Utf8, EncodesEachLengthAndReplacesWhatUtf8CannotHold)
{
    // The rows sit on each boundary where the encoded length grows by one byte. They then go past
    // 0x10FFFF, where the value is replaced instead of encoded.
    const std::pair<char32_t, std::string> rows[] = {
        { U'\0', std::string(1, '\0') },
        { 0x7F, "\x7F" },
        { 0x80, "\xC2\x80" },
        { 0x7FF, "\xDF\xBF" },
        { 0x800, "\xE0\xA0\x80" },
        { U'한', "\xED\x95\x9C" },
        { 0xD800, "\xED\xA0\x80" }, // a surrogate on its own, as engine text keeps it
        { 0xFFFF, "\xEF\xBF\xBF" },
        { 0x10000, "\xF0\x90\x80\x80" },
        { 0x10FFFF, "\xF4\x8F\xBF\xBF" },
        { 0x110000, "\xEF\xBF\xBD" },
        { 0xFFFFFFFF, "\xEF\xBF\xBD" },
    };
    for (const auto& [c, bytes] : rows) {
        EXPECT_EQ(utf8_encode(c), bytes) << std::hex << static_cast<std::uint32_t>(c);
        // Starting from "x" shows that append_utf8 adds after existing content rather than
        // overwriting it.
        std::string appended = "x";
        append_utf8(appended, c);
        EXPECT_EQ(appended, "x" + bytes);
    }
    EXPECT_EQ(utf8_encode(U"a한😀"), "a\xED\x95\x9C\xF0\x9F\x98\x80");
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string code_points; // by next_code_point
    std::u32string scalar_values; // by next_scalar_value
};

class Utf8Decode : public testing::TestWithParam<DecodeCase> { };

// Calls next until position reaches the end. Every call must advance position by at least one
// byte, or this loop would never end.
std::u32string walk(std::string_view bytes, char32_t (*next)(std::string_view, std::size_t&))
{
    std::u32string out;
    std::size_t position = 0;
    while (position < bytes.size())
        out += next(bytes, position);
    return out;
}

// These decoders replace each byte of a cut-off sequence separately, so LeadCutByAscii gives two
// U+FFFD, while utf8_to_utf16 gives one for the same bytes. An overlong form decodes to its value
// instead of being replaced.
TEST_P(Utf8Decode, BothRules)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(walk(c.bytes, next_code_point), c.code_points);
    EXPECT_EQ(utf8_decode(c.bytes), c.code_points);
    EXPECT_EQ(walk(c.bytes, next_scalar_value), c.scalar_values);
}

// A stray byte is one U+FFFD, and the bytes after it decode on their own.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
    testing::Values(DecodeCase { "Empty", "", U"", U"" },
        DecodeCase { "EveryLength", "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80", U"aé한😀", U"aé한😀" },
        DecodeCase { "StrayContinuation",
            "\x80"
            "a",
            U"\uFFFD"
            "a",
            U"\uFFFD"
            "a" },
        DecodeCase { "LeadCutByAnotherLead", "\xE0\xC3\xA9", U"\uFFFDé", U"\uFFFDé" },
        DecodeCase { "LeadCutByAscii",
            "\xED\x95"
            "a",
            U"\uFFFD\uFFFD"
            "a",
            U"\uFFFD\uFFFD"
            "a" },
        DecodeCase { "LeadCutByTheEnd", "a\xF0\x9F\x98", U"a\uFFFD\uFFFD\uFFFD", U"a\uFFFD\uFFFD\uFFFD" },
        DecodeCase { "InvalidLead", "\xF8\xFF", U"\uFFFD\uFFFD", U"\uFFFD\uFFFD" },
        DecodeCase { "Surrogate", "\xED\xA0\x80", std::u32string(1, 0xD800), U"\uFFFD" },
        DecodeCase { "BeyondUnicode",
            "\xF4\x90\x80\x80"
            "a",
            U"\uFFFD"
            "a",
            U"\uFFFD"
            "a" },
        DecodeCase { "OverlongKeepsItsValue", "\xC0\xAF", U"/", U"/" }),
    test::RowName());

// first_length is 0 whenever the first sequence is ill-formed. In every row, length equals the
// number of bytes outside 0x80–0xBF, so continuation bytes, stray ones included, add nothing.
struct ValidityCase {
    const char* name;
    std::string bytes;
    std::size_t first_length; // of the sequence at 0
    bool valid;
    std::size_t length; // utf8_length
};

class Utf8Validity : public testing::TestWithParam<ValidityCase> { };

TEST_P(Utf8Validity, SequencesTextsAndLengths)
{
    const ValidityCase& c = GetParam();
    // A sequence length is only asked for when a byte exists at offset 0.
    if (!c.bytes.empty()) {
        EXPECT_EQ(well_formed_sequence_length(c.bytes, 0), c.first_length);
    }
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
    EXPECT_EQ(utf8_length(c.bytes), c.length);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Validity,
    testing::Values(ValidityCase { "Empty", "", 0, true, 0 }, ValidityCase { "Ascii", "ab", 1, true, 2 },
        ValidityCase { "Korean", "\xED\x95\x9C\xEA\xB8\x80", 3, true, 2 },
        ValidityCase { "FourBytes", "\xF0\x9F\x98\x80", 4, true, 1 },
        ValidityCase { "Overlong", "\xC0\xAF", 0, false, 1 },
        ValidityCase { "OverlongThreeBytes", "\xE0\x9F\xBF", 0, false, 1 },
        ValidityCase { "Surrogate", "\xED\xA0\x80", 0, false, 1 },
        ValidityCase { "BeyondUnicode", "\xF4\x90\x80\x80", 0, false, 1 },
        ValidityCase { "Truncated", "\xED\x95", 0, false, 1 },
        ValidityCase { "ValidThenStray", "a\x80", 1, false, 1 }),
    test::RowName());

} // namespace
} // namespace tavlo::text
