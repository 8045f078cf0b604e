/*
 * Answers width and line-height queries by taking the font the FontCache singleton holds for the
 * given ReportFont and measuring with it.
 */
#include "platform/report/cairo_text_measurer.h"

#include "platform/report/font_cache.h"

namespace tavlo::report {

double CairoTextMeasurer::text_width(std::string_view text, const ReportFont& font)
{
    FontCache& cache = FontCache::instance();
    return cache.text_width(cache.font(font), text);
}

double CairoTextMeasurer::line_height(const ReportFont& font)
{
    return FontCache::instance().font(font).line_height();
}

} // namespace tavlo::report
