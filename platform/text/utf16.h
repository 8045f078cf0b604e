#pragma once
// UTF-8 (our own text) to and from UTF-16 (text at the automation boundary
// and in the C library's converters). Malformed input never fails: each
// maximal ill-formed subsequence of UTF-8, and each unpaired surrogate of
// UTF-16, becomes U+FFFD, as the Unicode standard recommends.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo::text {

constexpr bool is_high_surrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
// The code point of a high and a low surrogate, and the two surrogates of a
// code point above U+FFFF.
constexpr char32_t join_surrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
constexpr char16_t high_surrogate_of(char32_t c)
{
    return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}
constexpr char16_t low_surrogate_of(char32_t c)
{
    return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

std::u16string utf8_to_utf16(std::string_view text);
// Without `out`, the length of the UTF-16 form in code units; with it, writes
// that many units there (no terminator), so a caller can decode straight into
// a buffer of its own, such as a BSTR.
std::size_t utf8_to_utf16(std::string_view text, char16_t* out);
std::string utf16_to_utf8(std::u16string_view text);

} // namespace tavlo::text
