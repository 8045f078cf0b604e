/*
 * Turns a save filter's letters into character classes and reduces exported text to them.
 * FilterText walks the text one code point at a time and keeps digits, a single point and a
 * leading minus under numbers, plus ASCII letters and the two Hangul ranges when those classes are
 * on.
 */
#include "gerlo/export/filter_text.h"

#include "platform/text/ascii_case.h"
#include "platform/text/utf8.h"

namespace tavlo::gerlo {

CharacterClasses filter_classes(std::string_view filter)
{
    CharacterClasses classes;
    // Repeated or unknown letters change nothing. A filter with no known letter selects no class,
    // so FilterText then returns an empty string.
    for (char c : filter) {
        switch (text::lower_ascii(c)) {
        case 'a':
            classes.ascii_letters = true;
            break;
        case 'h':
            classes.hangul = true;
            break;
        case 'n':
            classes.numbers = true;
            break;
        default:
            break;
        }
    }
    return classes;
}

namespace {

bool is_hangul(char32_t c)
{
    return (c >= 0x3131 && c <= 0x327F) || (c >= 0xAC00 && c <= 0xD7A3);
}

bool is_ascii_letter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string FilterText(std::string_view text, CharacterClasses classes)
{
    std::string kept;
    bool seen_point = false;
    bool seen_minus = false;
    std::size_t position = 0;
    while (position < text.size()) {
        const char32_t c = text::next_code_point(text, position);
        if (classes.numbers && c >= '0' && c <= '9') {
            kept.push_back(static_cast<char>(c));
        } else if (classes.numbers && c == '.') {
            // The "0." prefix depends only on nothing being kept yet. With numbers, "-.5" keeps
            // "-" first, so the point adds only "." and the result is "-.5".
            if (!seen_point)
                kept.append(kept.empty() ? "0." : ".");
            seen_point = true;
        } else if (classes.numbers && c == '-') {
            if (!seen_minus && kept.empty())
                kept.push_back('-');
            // A minus seen anywhere, even one that was dropped, blocks every later minus.
            seen_minus = true;
        } else if ((classes.ascii_letters && is_ascii_letter(c)) || (classes.hangul && is_hangul(c))) {
            text::append_utf8(kept, c);
        }
    }
    return kept;
}

std::string apply_save_filter(std::string_view text, std::string_view filter)
{
    if (filter.empty())
        return std::string(text);
    return FilterText(text, filter_classes(filter));
}

} // namespace tavlo::gerlo
