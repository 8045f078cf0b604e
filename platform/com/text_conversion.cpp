/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, handing each decoded value to
 * an encoder for the other form. The encoders split values above U+FFFF into a surrogate pair, or
 * into up to four UTF-8 bytes. Neither direction fails; bad input becomes U+FFFD.
 */
#include "platform/com/text_conversion.h"

#include <cstdint>

namespace tavlo::com {

namespace {

constexpr char16_t replacement = 0xFFFD;

// Code points from U+10000 up lose 0x10000 and leave 20 bits; the high ten go to the lead
// surrogate and the low ten to the trail, e.g. U+1F600 becomes 0xD83D 0xDE00.
void append_utf16(std::u16string& out, std::uint32_t code_point)
{
    if (code_point < 0x10000) {
        out.push_back(static_cast<char16_t>(code_point));
        return;
    }
    code_point -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
}

// The byte count follows the value: one below 0x80, two below 0x800, three below 0x10000, else
// four; e.g. U+00E9 gives 0xC3 0xA9.
void append_utf8(std::string& out, std::uint32_t code_point)
{
    if (code_point < 0x80) {
        out.push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    }
}

}  // namespace

std::u16string utf8_to_utf16(std::string_view text)
{
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit, so the input length bounds the output.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The sequence length and the range of the second byte follow from the
        // lead byte; the ranges exclude overlong forms, surrogates and values
        // above U+10FFFF.
        std::size_t length = 0;
        // Only the first continuation byte's bounds vary; E0 needs A0..BF, which rejects the
        // overlong E0 80 80, and ED caps at 9F, which keeps out D800..DFFF.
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
            // Bytes 80..C1 and F5..FF cannot start a sequence, so each becomes one U+FFFD by
            // itself.
            out.push_back(replacement);
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        bool complete = true;
        for (std::size_t k = 1; k < length; ++k, ++next) {
            const auto byte = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
            if (next >= text.size() || byte < low || byte > high) {
                // next stays on the offending byte, so it is read again as a possible lead; e.g.
                // E2 82 41 yields U+FFFD then 'A'.
                complete = false;
                break;
            }
            // Each continuation adds six bits: E2 82 AC gives (2<<6|2)<<6|0x2C = 0x20AC.
            code_point = code_point << 6 | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (complete)
            append_utf16(out, code_point);
        else
            out.push_back(replacement);
        i = next;
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A lead surrogate followed by a trail combines into one code point, and i skips the
        // trail; D83D DE00 gives 0x10000 + (0x3D<<10) + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            append_utf8(out, 0x10000 + ((std::uint32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append_utf8(out, replacement);
        } else {
            append_utf8(out, unit);
        }
    }
    return out;
}

}  // namespace tavlo::com
