#pragma once
// A measurer without fonts, for layout that must not depend on the machine:
// every character is `char_width` wide (Hangul, CJK and other wide
// characters twice that) and every line `line_height` high, whatever the
// font.

#include "platform/report/text_measurer.h"

namespace tavlo::report {

class FixedTextMeasurer : public TextMeasurer {
public:
    explicit FixedTextMeasurer(double char_width = 6.0, double line_height = 12.0)
        : m_char_width(char_width)
        , m_line_height(line_height)
    { }

    double text_width(std::string_view text, const ReportFont& font) override;
    double line_height(const ReportFont& font) override;

private:
    double m_char_width;
    double m_line_height;
};

} // namespace tavlo::report
