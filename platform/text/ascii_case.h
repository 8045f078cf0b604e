#pragma once
// Case folding of ASCII letters only, the way the system compares names,
// keywords, tags and identifiers: A-Z and a-z match each other, every other
// byte or code unit (Hangul's among them) compares as written. The character
// functions take UTF-8 bytes, UTF-16 code units and code points alike.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo::text {

template <class T>
concept CodeUnit = std::same_as<T, char> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <CodeUnit Char> constexpr bool is_ascii_letter(Char c)
{
    return (c >= Char('A') && c <= Char('Z')) || (c >= Char('a') && c <= Char('z'));
}

template <CodeUnit Char> constexpr Char lower_ascii(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template <CodeUnit Char> constexpr Char upper_ascii(Char c)
{
    return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c;
}

std::string lower_ascii(std::string_view text);
std::u16string lower_ascii(std::u16string_view text);
std::string upper_ascii(std::string_view text);

bool same_text_ignoring_case(std::string_view a, std::string_view b);
bool same_text_ignoring_case(std::u16string_view a, std::u16string_view b);
// A UTF-16 text against an ASCII word.
bool same_text_ignoring_case(std::u16string_view text, std::string_view ascii_word);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

// Hash and equality for containers keyed by names matched ignoring case,
// usable with any string type for lookups without building a folded copy.
struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return same_text_ignoring_case(a, b); }
};

} // namespace tavlo::text
