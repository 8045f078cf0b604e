/*
 * Covers three text helpers: conversion between UTF-8, UTF-16 and the engine's internal text,
 * where characters beyond the basic plane are held as surrogates and broken input becomes
 * replacement characters; ScriptSource::decode, which turns script file bytes in several encodings
 * into engine text; and CallSites, which says whether a member is called in a source. The last two
 * are table-driven, with one row per case.
 */
#include <gtest/gtest.h>

#include <string>

#include "hosts/script/call_sites.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_source.h"
#include "platform/text/utf8.h"
#include "tests/support/named_rows.h"

namespace tavlo::script {
namespace {

// All four directions are checked against one engine string, so encoding and decoding must be
// exact inverses.
TEST(JsText, CharactersBeyondThePlaneBecomeSurrogatesInsideTheEngine)
{
    const std::string clef = "\xF0\x9D\x84\x9E"; // U+1D11E
    const std::string engine = utf8_to_js("a" + clef + "가");
    EXPECT_EQ(engine, "a\xED\xA0\xB4\xED\xB4\x9E\xEA\xB0\x80");
    EXPECT_EQ(js_to_utf16(engine), std::u16string(u"a\U0001D11E가"));
    EXPECT_EQ(js_to_utf8(engine), "a" + clef + "가");
    EXPECT_EQ(utf16_to_js(u"a\U0001D11E가"), engine);
}

// Each broken unit becomes one U+FFFD, and reading resumes at the next byte, so the following
// ASCII letter survives.
TEST(JsText, BrokenInputBecomesReplacementCharacters)
{
    EXPECT_EQ(js_to_utf8("\xED\xA0\xB4x"), "\xEF\xBF\xBDx"); // a lone high surrogate
    EXPECT_EQ(js_to_utf16("\xC3"), u"\uFFFD"); // cut-off sequence
    // Split so that 'a' is not read as a third hex digit of the escape.
    EXPECT_EQ(js_to_utf16("\xFF"
                          "a"),
        u"\uFFFDa");
}

// is_valid_utf8 rejects legacy code-page bytes, encoded surrogates, overlong forms and truncated
// sequences.
TEST(JsText, ValidUtf8IsRecognised)
{
    EXPECT_TRUE(text::is_valid_utf8("plain 한글 \xF0\x9D\x84\x9E"));
    EXPECT_FALSE(text::is_valid_utf8("\xC7\xD1\xB1\xDB")); // "한글" in code page 949
    EXPECT_FALSE(text::is_valid_utf8("\xED\xA0\xB4")); // an encoded surrogate
    EXPECT_FALSE(text::is_valid_utf8("\xC0\xAF")); // overlong
    EXPECT_FALSE(text::is_valid_utf8("\xE2\x82")); // cut off
}

struct SourceCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class ScriptSourceDecode : public testing::TestWithParam<SourceCase> { };

TEST_P(ScriptSourceDecode, GivesEngineText)
{
    EXPECT_EQ(ScriptSource::decode(GetParam().bytes), GetParam().text);
}

// A UTF-8 byte-order mark is dropped, UTF-16 is recognised by either mark, and bytes that are not
// valid UTF-8 are read as code page 949; the length argument keeps the embedded NUL bytes.
INSTANTIATE_TEST_SUITE_P(Encodings, ScriptSourceDecode,
    testing::Values(SourceCase { "Utf8", "var a = '한';", "var a = '한';" },
        SourceCase { "Utf8WithMark", "\xEF\xBB\xBFx();", "x();" },
        SourceCase { "Utf16LittleEndian", std::string("\xFF\xFEx\0\x5C\xD5", 6), "x한" },
        SourceCase { "Utf16BigEndian", std::string("\xFE\xFF\0x\xD5\x5C", 6), "x한" },
        SourceCase { "AnsiCodePage949", "'\xC7\xD1\xB1\xDB'", "'한글'" }),
    tavlo::test::RowName());

struct CallCase {
    const char* name;
    const char* source;
    const char* member;
    bool called;
};

class CallSitesFind : public testing::TestWithParam<CallCase> { };

TEST_P(CallSitesFind, SeesCallsOnly)
{
    EXPECT_EQ(CallSites(GetParam().source).called(GetParam().member), GetParam().called);
}

// A member counts only when followed, after optional whitespace or newlines, by "(", with case
// ignored and the whole name matched, outside comments and string literals, including escaped
// quotes; a digit after a dot is no name.
INSTANTIATE_TEST_SUITE_P(Sources, CallSitesFind,
    testing::Values(CallCase { "Call", "report.AutoWidthByBand('b', 30, 70);", "AutoWidthByBand", true },
        CallCase { "SpacesAndNewLines", "ds .AddValues\n  (1)", "AddValues", true },
        CallCase { "IgnoresCase", "x.gather(1)", "Gather", true },
        CallCase { "PropertyRead", "var v = x.Hidden;", "Hidden", false },
        CallCase { "PropertyWrite", "x.Hidden = f(1);", "Hidden", false },
        CallCase { "LineComment", "// x.Hidden(1)\nx.Hidden", "Hidden", false },
        CallCase { "BlockComment", "/* x.Hidden(1) */ x.Hidden", "Hidden", false },
        CallCase { "StringLiteral", "s = 'x.Hidden(1)'; t = \"\\\"x.Hidden(\";", "Hidden", false },
        CallCase { "OtherName", "x.HiddenMore(1)", "Hidden", false },
        CallCase { "NumberIsNoName", "var n = 1.5(", "5", false }),
    tavlo::test::RowName());

} // namespace
} // namespace tavlo::script
