#pragma once
// Measures text with the fonts the pages are drawn with (FontCache).

#include "platform/report/text_measurer.h"

namespace tavlo::report {

class CairoTextMeasurer : public TextMeasurer {
public:
    double text_width(std::string_view text, const ReportFont& font) override;
    double line_height(const ReportFont& font) override;
};

} // namespace tavlo::report
