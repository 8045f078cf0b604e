/*
 * Tests the language helpers: ApplyLanguageFont against a table of codes, the english flag and its
 * picture prefix, and a table of texts that SplitText, split_text_views and
 * text::for_each_record_piece must all cut alike. RowName labels each parameter case with its
 * row's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gerlo/common/language.h"
#include "gerlo/common/split_text.h"
#include "platform/text/split.h"
#include "platform/ui/font.h"
#include "tests/support/named_rows.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// changes says whether the code must alter the font; font_name, size and charset are checked only
// when it does.
struct FontCase {
    const char* name;
    const char* code;
    bool changes;
    const char* font_name;
    int size;
    int charset;
};

class ApplyLanguageFontTest : public testing::TestWithParam<FontCase> { };

TEST_P(ApplyLanguageFontTest, SetsTheCodesFontOrLeavesTheFontAlone)
{
    const FontCase& c = GetParam();
    // The font starts as bold red Tahoma with the ANSI charset, so any change to its style or
    // colour would show.
    ui::Font font("Tahoma", 11, ui::fsBold, ui::clRed);
    font.set_charset(ui::ANSI_CHARSET_ID);
    const ui::Font before = font;
    ApplyLanguageFont(&font, c.code);
    // An unmatched code must leave both the look and the charset as they were.
    if (!c.changes) {
        EXPECT_TRUE(font.same_look(before));
        EXPECT_EQ(font.charset(), ui::ANSI_CHARSET_ID);
        return;
    }
    EXPECT_EQ(font.name(), c.font_name);
    EXPECT_EQ(font.size(), c.size);
    EXPECT_EQ(font.charset(), c.charset);
    // Only the set's three settings change.
    EXPECT_EQ(font.style(), static_cast<unsigned>(ui::fsBold));
    EXPECT_EQ(font.color(), ui::clRed);
}

// Only KOR and ENG match, in any letter case; shorter, longer, empty or space-padded codes change
// nothing.
INSTANTIATE_TEST_SUITE_P(Codes, ApplyLanguageFontTest,
    testing::Values(FontCase { "KOR", "KOR", true, "굴림", 9, ui::HANGEUL_CHARSET_ID },
        FontCase { "kor", "kor", true, "굴림", 9, ui::HANGEUL_CHARSET_ID },
        FontCase { "ENG", "ENG", true, "Verdana", 8, ui::DEFAULT_CHARSET_ID },
        FontCase { "MixedCaseEng", "Eng", true, "Verdana", 8, ui::DEFAULT_CHARSET_ID },
        FontCase { "EN", "EN", false, "", 0, 0 }, FontCase { "Empty", "", false, "", 0, 0 },
        FontCase { "Longer", "ENGLISH", false, "", 0, 0 }, FontCase { "Padded", " KOR", false, "", 0, 0 }),
    tavlo::test::RowName());

TEST(ApplyLanguageFont, NullFontIsIgnored)
{
    ApplyLanguageFont(nullptr, "ENG");
}

TEST(EnglishFlag, OffAtStartAndDecidesThePicturePrefix)
{
    // The flag is process-wide, so this relies on no earlier test leaving it on.
    EXPECT_FALSE(english_flag());
    EXPECT_EQ(language_picture_prefix(), "K_");
    set_english_flag(true);
    EXPECT_EQ(language_picture_prefix(), "E_");
    // Turning the flag off again restores the starting state for later tests.
    set_english_flag(false);
    EXPECT_EQ(language_picture_prefix(), "K_");
}

struct SplitCase {
    const char* name;
    std::string text;
    char32_t delimiter;
    std::vector<std::string> fields;
};

class SplitTextTest : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitTextTest, CutsAtEveryDelimiter)
{
    const SplitCase& c = GetParam();
    // The lists start non-empty to show that splitting replaces their content instead of appending
    // to it.
    std::vector<std::string> list = { "left over" };
    SplitText(&list, c.text, c.delimiter);
    EXPECT_EQ(list, c.fields);
    std::vector<std::string_view> views = { "left over" };
    split_text_views(views, c.text, c.delimiter);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.fields);
    // for_each_record_piece takes a single char, so only ASCII delimiters are checked with it.
    if (c.delimiter < 0x80) {
        std::vector<std::string> pieces;
        text::for_each_record_piece(c.text, static_cast<char>(c.delimiter),
            [&](std::string_view piece) { pieces.emplace_back(piece); });
        EXPECT_EQ(pieces, c.fields);
    }
}

// n delimiters give n+1 fields, a trailing empty field included, so ",," gives three empty fields.
// Empty text is the exception and gives no field at all.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTextTest,
    testing::Values(SplitCase { "OneLetter", "x", U',', { "x" } },
        SplitCase { "EmptyTextGivesNoField", "", U',', {} },
        SplitCase { "EmptyFieldBetween", "a,,b", U',', { "a", "", "b" } },
        SplitCase { "TrailingDelimiter", "a,b,", U',', { "a", "b", "" } },
        SplitCase { "OnlyDelimiters", ",,", U',', { "", "", "" } },
        SplitCase { "RecordAndFieldCodes", "가\x01나\x02다\x01", U'\x02', { "가\x01나", "다\x01" } },
        SplitCase { "KoreanFields", "가\x01나\x01", U'\x01', { "가", "나", "" } },
        SplitCase { "MultiByteDelimiter", "a·b··c", U'·', { "a", "b", "", "c" } },
        // 가 is EA B0 80: a delimiter that is one of its bytes
        // as a character (U+0080) must not cut it.
        SplitCase { "NoCutInsideACharacter", "가나", U'\x80', { "가나" } },
        SplitCase { "SurrogateNeverMatches",
            "a\xED\xA0\x80"
            "b",
            char32_t(0xD800),
            { "a\xED\xA0\x80"
              "b" } },
        SplitCase { "NulDelimiter", std::string("a\0b", 3), U'\0', { "a", "b" } },
        // Long texts are cut by another scan than a record's short fields.
        SplitCase { "LongTextWithEmptyAndTrailingFields", std::string(300, 'x') + ",,y,", U',',
            { std::string(300, 'x'), "", "y", "" } }),
    tavlo::test::RowName());

TEST(SplitText, NullListIsIgnored)
{
    // A null list must be ignored without a crash.
    SplitText(nullptr, "a,b", U',');
}

} // namespace
