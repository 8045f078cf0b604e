/*
 * Decodes and encodes UTF-8 around one bit-level reader, decode_bits, which builds a sequence's
 * value without range checks; next_code_point, next_scalar_value and the strict validity check
 * each apply their own limits to its result. A broken sequence consumes one byte, so the loops in
 * utf8_decode and is_valid_utf8 always advance.
 */
#include "platform/text/utf8.h"

namespace tavlo::text {

namespace {

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the sequence at `position` as its bits say (overlong
// forms, surrogates and values up to 0x1FFFFF included); a stray byte gives
// U+FFFD. Moves `position` past what it read.
char32_t decode_bits(std::string_view text, std::size_t& position)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `position` must be below text.size(); the lead byte alone sets the sequence length.
    const unsigned char lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    }
    // A continuation byte or a lead byte from F8 up starts nothing, and a sequence running past
    // the end is cut short; both give U+FFFD for one byte.
    if (length == 0 || text.size() - position < length) {
        ++position;
        return replacement_character;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!is_continuation(byte(position + i))) {
            ++position;
            return replacement_character;
        }
        // For example, E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(position + i) & 0x3F);
    }
    position += length;
    return code;
}

} // namespace

void append_utf8(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, write_utf8(bytes, c > 0x10FFFF ? replacement_character : c));
}

std::string utf8_encode(char32_t c)
{
    std::string out;
    append_utf8(out, c);
    return out;
}

std::string utf8_encode(std::u32string_view text)
{
    std::string out;
    // Each code point needs at least one byte, so this reserve is a lower bound.
    out.reserve(text.size());
    for (char32_t c : text)
        append_utf8(out, c);
    return out;
}

char32_t next_code_point(std::string_view text, std::size_t& position)
{
    const char32_t code = decode_bits(text, position);
    return code > 0x10FFFF ? replacement_character : code;
}

char32_t next_scalar_value(std::string_view text, std::size_t& position)
{
    const char32_t code = decode_bits(text, position);
    return is_scalar_value(code) ? code : replacement_character;
}

std::u32string utf8_decode(std::string_view text)
{
    std::u32string out;
    // Each step consumes at least one byte, so there are never more code points than bytes.
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size())
        out += next_code_point(text, position);
    return out;
}

std::size_t utf8_length(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        if (!is_continuation(static_cast<unsigned char>(c)))
            ++count;
    }
    return count;
}

std::size_t well_formed_sequence_length(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return 1;
    std::size_t read = position;
    const char32_t code = decode_bits(text, read);
    const std::size_t length = read - position;
    if (length == 1)
        return 0; // a stray byte
    // A value below the smallest one for its length is overlong: C0 80 decodes to 0 in two bytes
    // and is rejected, and ED A0 80, a surrogate, fails is_scalar_value.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return code >= smallest && is_scalar_value(code) ? length : 0;
}

bool is_valid_utf8(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t length = well_formed_sequence_length(text, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

} // namespace tavlo::text
