#pragma once
// UTF-8 (our own text) to and from UTF-16 (text at the automation boundary).
// Malformed input never fails: each maximal ill-formed subsequence of UTF-8,
// and each unpaired surrogate of UTF-16, becomes U+FFFD.

#include <string>
#include <string_view>

namespace tavlo::com {

std::u16string utf8_to_utf16(std::string_view text);
// Without `out`, the length of the UTF-16 form in code units; with it, writes
// that many units there (no terminator), so a caller can decode straight into
// a buffer of its own, such as a BSTR.
std::size_t utf8_to_utf16(std::string_view text, char16_t* out);
std::string utf16_to_utf8(std::u16string_view text);

} // namespace tavlo::com
