/*
 * ASCII-only case folding, comparison, prefix test, blank trimming and a UTF-8 code point count.
 * Bytes at 0x80 and above are never folded, so non-ASCII text compares exactly.
 */
#include "platform/grid/ascii_text.h"

namespace tavlo::grid {

namespace {

char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool same_text_ignoring_case(std::string_view a, std::string_view b)
{
    // The lengths must match first; folding never changes a byte count.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    // The size check keeps substr within the text.
    return text.size() >= prefix.size() && same_text_ignoring_case(text.substr(0, prefix.size()), prefix);
}

std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = fold(c);
    return out;
}

// The result views the same characters; an all-blank text gives an empty view.
std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t utf8_length(std::string_view text)
{
    std::size_t count = 0;
    // For example, "aé" is 3 bytes (é is C3 A9) and counts as 2.
    for (char c : text) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace tavlo::grid
