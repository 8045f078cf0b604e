#pragma once
// Numbers as automation text, with the Korean defaults: '.' as decimal point,
// ',' as optional thousands separator. Internal to the runtime.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/decimal_number.h"

namespace tavlo::com {

struct NumberText {
    DecimalNumber value;
    // Written as "&H.." or "&O..": a bit pattern that may fill a signed type.
    bool radix_literal = false;
    std::uint64_t bits = 0;
};

// Reads "  -1,234.5e3 ", "&HFF", "&O17"; false when the text is not a number.
bool parse_number_text(std::u16string_view text, NumberText* number);

// Whitespace allowed around numbers, dates and Boolean words: blanks, line
// breaks, the no-break space and the ideographic space.
inline constexpr std::u16string_view text_spaces = u" \t\r\n\u00A0\u3000";
std::u16string_view trim_text(std::u16string_view text);

// The shortest form with at most significant_digits digits: "0.1", "1E+20",
// "1.5E-07"; the largest doubles, which that rounding puts beyond the double
// range, in the fewest digits that read back ("1.7976931348623157E+308").
std::string format_real(double value, int significant_digits);

std::u16string ascii_to_utf16(std::string_view text);

} // namespace tavlo::com
