/*
 * Holds the process-wide English flag, which picks the picture-name prefix. It also gives a font
 * the set of a language code, found by a linear search of a two-row table.
 */
#include "gerlo/common/language.h"

#include <string>

#include "platform/text/ascii_case.h"
#include "platform/ui/font.h"

namespace tavlo::gerlo {

namespace {

bool g_english = false;

struct FontSet {
    std::string_view code;
    int charset;
    const char* name;
    int size_points;
};

constexpr FontSet k_font_sets[] = {
    { KOREAN_FONT_CODE, ui::HANGEUL_CHARSET_ID, "굴림", 9 },
    { ENGLISH_FONT_CODE, ui::DEFAULT_CHARSET_ID, "Verdana", 8 },
};

} // namespace

bool english_flag()
{
    return g_english;
}

void set_english_flag(bool english)
{
    g_english = english;
}

std::string_view language_picture_prefix()
{
    return g_english ? ENGLISH_PICTURE_PREFIX : KOREAN_PICTURE_PREFIX;
}

void ApplyLanguageFont(ui::Font* font, std::string_view code)
{
    if (font == nullptr)
        return;
    for (const FontSet& set : k_font_sets) {
        // The first row whose code matches wins; with no match the font keeps its charset, name
        // and size.
        if (text::same_text_ignoring_case(code, set.code)) {
            font->set_charset(set.charset);
            font->set_name(set.name);
            font->set_size(set.size_points);
            return;
        }
    }
}

} // namespace tavlo::gerlo
