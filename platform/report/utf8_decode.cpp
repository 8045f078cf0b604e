/*
 * Decodes UTF-8 one code point at a time and tells which code points are East Asian wide. The lead
 * byte picks a sequence length of 1 to 4 bytes. Any malformed, truncated or out-of-range sequence
 * yields U+FFFD instead.
 */
#include "platform/report/utf8_decode.h"

namespace tavlo::report {

char32_t next_code_point(std::string_view text, std::size_t& position)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must keep position below text.size(), because the first byte is read without a
    // check.
    const unsigned char c = byte(position);
    if (c < 0x80) {
        ++position;
        return c;
    }
    std::size_t length = 0;
    char32_t code = 0;
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        code = c & 0x07;
    }
    // A stray continuation byte or a lead byte of 0xF8 and above leaves length at 0. In that case,
    // or when the sequence would run past the end, only the lead byte is skipped, so the next call
    // starts again at the following byte.
    if (length == 0 || position + length > text.size()) {
        ++position;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // When a byte inside the sequence is not a continuation byte, only the lead byte is
        // skipped, so that byte begins the next read.
        if ((byte(position + i) & 0xC0) != 0x80) {
            ++position;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(position + i) & 0x3F);
    }
    position += length;
    // Surrogates and values above U+10FFFF still use up the whole sequence. For example, ED A0 80
    // builds 0xD800, moves position by 3 and returns U+FFFD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    return code;
}

bool is_wide_character(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace tavlo::report
