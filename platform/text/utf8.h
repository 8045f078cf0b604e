#pragma once
// UTF-8, one code point at a time, for the text we hold (UTF-8 std::string).
//
// Decoding never fails. A stray byte (one that starts no sequence, or a lead
// byte whose sequence a wrong byte or the end of the text cuts short) decodes
// as U+FFFD and moves on by that one byte only, so any bytes can be walked
// and none is lost to a neighbour's error. Two rules then differ on what a
// complete sequence may hold:
//   next_code_point    keeps surrogates (edit boxes and the script engine keep
//                      text in which UTF-16 surrogates are encoded one by one);
//                      a value above U+10FFFF becomes U+FFFD;
//   next_scalar_value  also turns surrogates into U+FFFD (text handed to fonts).
// Overlong forms decode to their value under both. Validation (is_valid_utf8)
// is strict: no overlong forms, surrogates or values above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo::text {

inline constexpr char32_t replacement_character = 0xFFFD;

// Not a surrogate and at most U+10FFFF.
constexpr bool is_scalar_value(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Writes the one- to four-byte form of a code point (at most U+10FFFF; a
// surrogate is encoded as it is) at `out`, which has room for four bytes;
// returns the end. Inline: converters of whole record strings call it per
// character.
inline char* write_utf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Appends the form write_utf8 writes; a value above U+10FFFF as U+FFFD.
void append_utf8(std::string& out, char32_t c);
std::string utf8_encode(char32_t c);
std::string utf8_encode(std::u32string_view text);

// The code point at `position`, moving `position` past it (rules above).
char32_t next_code_point(std::string_view text, std::size_t& position);
char32_t next_scalar_value(std::string_view text, std::size_t& position);
// Every code point of a text, by next_code_point.
std::u32string utf8_decode(std::string_view text);

// Bytes that start a character (every byte but continuation bytes): the
// character count of valid UTF-8. A stray continuation byte adds nothing.
std::size_t utf8_length(std::string_view text);

// The length of the well-formed sequence at `position`, 0 when there is none.
std::size_t well_formed_sequence_length(std::string_view text, std::size_t position);
bool is_valid_utf8(std::string_view text);

} // namespace tavlo::text
