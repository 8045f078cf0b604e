/*
 * Parses a classic edit mask into elements, each a literal or a typed slot with a required flag
 * and a letter case. The trailing fields give the save-literals flag and the blank character.
 * apply walks the elements over typed text cut into UTF-8 characters, checking and case-converting
 * each slot. format walks them over stored text to put the literals back. Both work on whole
 * characters, not bytes.
 */
#include "platform/grid/standard_mask.h"

#include "platform/base/format_settings.h"
#include "platform/grid/grid_error.h"
#include "platform/text/ascii_case.h"

namespace tavlo::grid {

namespace {

// The text cut into UTF-8 characters (a stray byte is a character of its own).
std::vector<std::string_view> characters_of(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        // Continuation bytes are joined to the byte before them, so "é" (0xC3 0xA9) stays one
        // piece.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// The fields of "mask;save;blank": the last two unescaped ';' split them.
std::vector<std::string> split_fields(std::string_view mask)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // An escaped character stays in the current field together with its backslash, so an
        // escaped ';' does not split the mask and the element parser still sees the escape.
        if (mask[i] == '\\' && i + 1 < mask.size()) {
            fields.back() += mask.substr(i, 2);
            ++i;
        } else if (mask[i] == ';') {
            fields.emplace_back();
        } else {
            fields.back() += mask[i];
        }
    }
    // More than three fields: the first ones are all mask.
    while (fields.size() > 3) {
        fields[0] += ";" + fields[1];
        fields.erase(fields.begin() + 1);
    }
    return fields;
}

} // namespace

StandardMask::StandardMask(std::string_view mask)
    : m_mask(mask)
{
    std::vector<std::string> fields = split_fields(mask);
    // An empty second field, as in "999;;_", is not "0", so literals stay saved.
    if (fields.size() > 1)
        m_save_literals = fields[1] != "0";
    // The blank is the first byte of the third field; an empty third field keeps '_'.
    if (fields.size() > 2 && !fields[2].empty())
        m_blank = fields[2][0];

    const std::string& body = fields[0];
    // The case stays in force from one element to the next until a > or < changes it.
    Case letter_case = Case::Keep;
    const std::vector<std::string_view> chars = characters_of(body);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::string_view c = chars[i];
        Element e;
        e.letter_case = letter_case;
        if (c == "\\") {
            if (i + 1 < chars.size())
                e.literal = std::string(chars[++i]);
            else
                e.literal = "\\";
        } else if (c == ">") {
            letter_case = Case::Upper;
            continue;
        } else if (c == "<") {
            // A '<' directly followed by '>' is read as one token that resets the case to Keep.
            if (i + 1 < chars.size() && chars[i + 1] == ">") {
                ++i;
                letter_case = Case::Keep;
            } else {
                letter_case = Case::Lower;
            }
            continue;
        } else if (c == "!") {
            continue;
        } else if (c.size() == 1) {
            switch (c[0]) {
            case '0':
                e.slot = Slot::Digit;
                e.required = true;
                break;
            case '9':
                e.slot = Slot::Digit;
                break;
            case '#':
                e.slot = Slot::DigitOrSign;
                break;
            case 'L':
                e.slot = Slot::Letter;
                e.required = true;
                break;
            case 'l':
                e.slot = Slot::Letter;
                break;
            case 'A':
                e.slot = Slot::LetterOrDigit;
                e.required = true;
                break;
            case 'a':
                e.slot = Slot::LetterOrDigit;
                break;
            case 'C':
                e.slot = Slot::Any;
                e.required = true;
                break;
            case 'c':
                e.slot = Slot::Any;
                break;
            case '_':
                e.literal = " ";
                break;
            case ':':
                // The separators are read from the format settings when the mask is built, not
                // when it is applied.
                e.literal = std::string(1, base::format_settings().time_separator);
                break;
            case '/':
                e.literal = std::string(1, base::format_settings().date_separator);
                break;
            default:
                e.literal = std::string(c);
                break;
            }
        } else {
            // A multi-byte character is always a literal.
            e.literal = std::string(c);
        }
        m_elements.push_back(std::move(e));
    }
}

bool StandardMask::fits(Slot slot, std::string_view c)
{
    // A non-ASCII character counts as a letter but never as a digit.
    const bool ascii = c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80;
    const bool digit = ascii && c[0] >= '0' && c[0] <= '9';
    const bool letter = (ascii && text::is_ascii_letter(c[0])) || !ascii;
    switch (slot) {
    case Slot::Literal:
        return false;
    case Slot::Digit:
        return digit;
    case Slot::DigitOrSign:
        return digit || c == "+" || c == "-";
    case Slot::Letter:
        return letter;
    case Slot::LetterOrDigit:
        return letter || digit;
    case Slot::Any:
        return true;
    }
    return false;
}

std::string StandardMask::convert_case(std::string_view c, Case letter_case)
{
    std::string out(c);
    // Only single-byte characters change case; multi-byte ones are copied as they are.
    if (out.size() == 1) {
        if (letter_case == Case::Upper)
            out[0] = text::upper_ascii(out[0]);
        else if (letter_case == Case::Lower)
            out[0] = text::lower_ascii(out[0]);
    }
    return out;
}

std::string StandardMask::apply(std::string_view text) const
{
    const std::vector<std::string_view> chars = characters_of(text);
    auto refuse = [&] {
        throw GridError("'" + std::string(text) + "' does not match the edit mask '" + m_mask + "'");
    };
    std::string out;
    std::size_t t = 0;
    for (const Element& e : m_elements) {
        if (e.slot == Slot::Literal) {
            // A literal consumes the typed character only if it matches, so both "5551234" and
            // "555-1234" fit "999-9999".
            if (t < chars.size() && chars[t] == e.literal)
                ++t;
            if (m_save_literals)
                out += e.literal;
            continue;
        }
        // A missing character, a space or the blank character leaves an optional slot empty.
        // Nothing is written for that slot, so stored text can be shorter than the mask.
        const bool blank = t >= chars.size() || chars[t] == " " || chars[t] == std::string_view(&m_blank, 1);
        if (blank) {
            if (e.required)
                refuse();
            if (t < chars.size())
                ++t;
            continue;
        }
        if (!fits(e.slot, chars[t]))
            refuse();
        out += convert_case(chars[t], e.letter_case);
        ++t;
    }
    // Any characters left after the last element are refused.
    if (t < chars.size())
        refuse();
    return out;
}

std::string StandardMask::format(std::string_view stored) const
{
    // Stored text that already holds its literals is shown unchanged.
    if (m_save_literals || m_elements.empty())
        return std::string(stored);
    const std::vector<std::string_view> chars = characters_of(stored);
    std::string out;
    std::size_t t = 0;
    for (const Element& e : m_elements) {
        // This stops at the end of the stored text, so "555" under "999-9999" shows as "555",
        // without the dash.
        if (t >= chars.size())
            break;
        if (e.slot == Slot::Literal) {
            out += e.literal;
            continue;
        }
        // Each slot takes the next stored character, whether or not it fits the slot.
        out += convert_case(chars[t++], e.letter_case);
    }
    for (; t < chars.size(); ++t)
        out += chars[t];
    return out;
}

} // namespace tavlo::grid
