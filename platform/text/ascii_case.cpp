/*
 * Builds string-level lowering, upper-casing, case-blind comparison and hashing on the
 * single-character lower_ascii and upper_ascii, for narrow and UTF-16 text.
 */
#include "platform/text/ascii_case.h"

#include <type_traits>

namespace tavlo::text {

namespace {

template <class Char> std::basic_string<Char> lowered(std::basic_string_view<Char> text)
{
    std::basic_string<Char> out(text);
    for (Char& c : out)
        c = lower_ascii(c);
    return out;
}

template <class A, class B> bool same_folded(std::basic_string_view<A> a, std::basic_string_view<B> b)
{
    // Lengths are counted in code units, so narrow and UTF-16 text compare equal only when they
    // hold the same number of units.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Widened without sign extension, so that a byte above 0x7F never
        // equals a UTF-16 code unit by accident.
        const auto x = static_cast<char32_t>(static_cast<std::make_unsigned_t<A>>(lower_ascii(a[i])));
        const auto y = static_cast<char32_t>(static_cast<std::make_unsigned_t<B>>(lower_ascii(b[i])));
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::string lower_ascii(std::string_view text)
{
    return lowered(text);
}

std::u16string lower_ascii(std::u16string_view text)
{
    return lowered(text);
}

std::string upper_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upper_ascii(c);
    return out;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b)
{
    return same_folded(a, b);
}

bool same_text_ignoring_case(std::u16string_view a, std::u16string_view b)
{
    return same_folded(a, b);
}

bool same_text_ignoring_case(std::u16string_view text, std::string_view ascii_word)
{
    return same_folded(text, ascii_word);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    // Only the first prefix.size() units of text are compared; an empty prefix matches any text.
    return text.size() >= prefix.size() && same_folded(text.substr(0, prefix.size()), prefix);
}

std::size_t CaseInsensitiveHash::operator()(std::string_view name) const
{
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) {
        // Each byte is folded before mixing, so names equal under same_text_ignoring_case hash
        // alike: "Logo" and "LOGO" give one value.
        hash ^= static_cast<unsigned char>(lower_ascii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace tavlo::text
