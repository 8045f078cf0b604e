#include "platform/report/fixed_text_measurer.h"

#include "platform/report/wide_character.h"
#include "platform/text/utf8.h"

namespace tavlo::report {

double FixedTextMeasurer::text_width(std::string_view text, const ReportFont&)
{
    double width = 0;
    for (std::size_t position = 0; position < text.size();)
        width += is_wide_character(text::next_scalar_value(text, position)) ? 2 * m_char_width : m_char_width;
    return width;
}

double FixedTextMeasurer::line_height(const ReportFont&)
{
    return m_line_height;
}

} // namespace tavlo::report
