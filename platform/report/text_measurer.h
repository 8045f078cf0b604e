#pragma once
// How preparation learns the size of text. Preparation breaks lines and
// stretches memos with these figures, and the painters place each line with
// the same ones, so a page looks the same in preview, PNG, PDF and print.

#include <string_view>

#include "platform/report/report_font.h"

namespace tavlo::report {

class TextMeasurer {
public:
    virtual ~TextMeasurer();

    // Advance width of one line of text, in report units.
    virtual double text_width(std::string_view text, const ReportFont& font) = 0;
    // Height of one line (ascent plus descent), in report units.
    virtual double line_height(const ReportFont& font) = 0;
};

} // namespace tavlo::report
