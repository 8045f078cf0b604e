/*
 * Converts text between the engine's CESU-8, UTF-16 and standard UTF-8, using UTF-16 as the pivot.
 * js_to_utf8 decodes to UTF-16, then joins surrogate pairs; utf8_to_js decodes the same way, then
 * encodes each code unit separately.
 */
#include "hosts/script/js_text.h"

#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace tavlo::script {

std::u16string js_to_utf16(std::string_view engine_text)
{
    std::u16string out;
    out.reserve(engine_text.size());
    std::size_t pos = 0;
    while (pos < engine_text.size()) {
        const char32_t cp = text::next_code_point(engine_text, pos);
        // A four-byte standard UTF-8 sequence decodes to a code point of at least 0x10000, which
        // is split into a pair; for example, U+1F600 becomes D83D DE00.
        if (cp >= 0x10000) {
            out += text::high_surrogate_of(cp);
            out += text::low_surrogate_of(cp);
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16_to_js(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    // Each unit is encoded alone, so a surrogate becomes its own three-byte sequence.
    for (const char16_t unit : text)
        text::append_utf8(out, unit);
    return out;
}

std::string js_to_utf8(std::string_view engine_text)
{
    const std::u16string units = js_to_utf16(engine_text);
    std::string out;
    out.reserve(engine_text.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high surrogate followed by a low one is joined into a single four-byte sequence.
        if (text::is_high_surrogate(unit) && i + 1 < units.size() && text::is_low_surrogate(units[i + 1])) {
            text::append_utf8(out, text::join_surrogates(unit, units[i + 1]));
            ++i;
        } else if (text::is_high_surrogate(unit) || text::is_low_surrogate(unit)) {
            text::append_utf8(out, text::replacement_character);
        } else {
            text::append_utf8(out, unit);
        }
    }
    return out;
}

std::string utf8_to_js(std::string_view utf8)
{
    // The detour through UTF-16 splits each four-byte sequence into two encoded surrogates.
    return utf16_to_js(js_to_utf16(utf8));
}

} // namespace tavlo::script
