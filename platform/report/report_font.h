#pragma once
// The font of a report object: a face name of the system ("굴림", "Verdana";
// the font configuration maps it to an installed face), a size in points,
// style bits and a colour.

#include <cstdint>
#include <string>

#include "platform/report/colour.h"

namespace tavlo::report {

enum FontStyleBits : std::uint8_t {
    font_bold = 1,
    font_italic = 2,
    font_underline = 4,
    font_strike_out = 8,
};

struct ReportFont {
    std::string name = "굴림";
    double size = 9.0; // points
    std::uint8_t style = 0;
    Colour colour = black;

    bool bold() const { return (style & font_bold) != 0; }
    bool italic() const { return (style & font_italic) != 0; }
    bool underline() const { return (style & font_underline) != 0; }
    bool strike_out() const { return (style & font_strike_out) != 0; }

    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

} // namespace tavlo::report
