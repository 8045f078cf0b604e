#include "gerlo/common/language.h"

#include <string>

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

bool same_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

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
        if (same_ignoring_ascii_case(code, set.code)) {
            font->set_charset(set.charset);
            font->set_name(set.name);
            font->set_size(set.size_points);
            return;
        }
    }
}

} // namespace tavlo::gerlo
