#include "platform/text/utf16.h"

#include "platform/text/utf8.h"

#include <cstdint>

namespace tavlo::text {

namespace {

constexpr char16_t replacement = 0xFFFD;

// Decodes UTF-8 into UTF-16 code units handed to `put` one at a time.
template <class Put> void decode_utf8(std::string_view text, Put&& put)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            put(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        // The sequence length and the range of the second byte follow from the
        // lead byte; the ranges exclude overlong forms, surrogates and values
        // above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        std::uint32_t code_point = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code_point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code_point = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code_point = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            put(replacement);
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        bool complete = true;
        for (std::size_t k = 1; k < length; ++k, ++next) {
            const auto byte = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
            if (next >= text.size() || byte < low || byte > high) {
                complete = false;
                break;
            }
            code_point = code_point << 6 | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (!complete) {
            put(replacement);
        } else if (code_point < 0x10000) {
            put(static_cast<char16_t>(code_point));
        } else {
            put(high_surrogate_of(code_point));
            put(low_surrogate_of(code_point));
        }
        i = next;
    }
}

} // namespace

std::u16string utf8_to_utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    decode_utf8(text, [&](char16_t unit) { out.push_back(unit); });
    return out;
}

std::size_t utf8_to_utf16(std::string_view text, char16_t* out)
{
    std::size_t length = 0;
    if (out)
        decode_utf8(text, [&](char16_t unit) { out[length++] = unit; });
    else
        decode_utf8(text, [&](char16_t) { ++length; });
    return length;
}

std::string utf16_to_utf8(std::u16string_view text)
{
    // Whole record strings of a million records cross here: measuring first
    // and writing into the exact size avoids a growth check per byte.
    const char16_t* const begin = text.data();
    const std::size_t size = text.size();
    const auto paired = [&](std::size_t i) {
        return is_high_surrogate(begin[i]) && i + 1 < size && is_low_surrogate(begin[i + 1]);
    };
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t unit = begin[i];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (paired(i)) {
            bytes += 4;
            ++i;
        } else {
            // Other units, and an unpaired surrogate as U+FFFD: three bytes.
            bytes += 3;
        }
    }
    std::string out(bytes, '\0');
    char* o = out.data();
    for (std::size_t i = 0; i < size; ++i) {
        char32_t unit = begin[i];
        if (unit < 0x80) {
            *o++ = static_cast<char>(unit);
        } else if (paired(i)) {
            o = write_utf8(o, join_surrogates(unit, begin[i + 1]));
            ++i;
        } else {
            o = write_utf8(o, is_high_surrogate(unit) || is_low_surrogate(unit) ? replacement : unit);
        }
    }
    return out;
}

} // namespace tavlo::text
