/*
 * Renders one prepared page onto a white picture at a chosen scale and, through write_png, to a
 * PNG file; the page painter draws in report units on a cairo context scaled to pixels.
 */
#include "platform/report/page_image.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/report/page_painter.h"
#include "platform/report/prepared_report.h"

namespace tavlo::report {

ui::Picture PageImage::render(const PreparedReport& report, std::size_t page, double scale)
{
    if (page >= report.pages.size())
        throw std::out_of_range("the report has no page " + std::to_string(page + 1));
    // The negated test also rejects a NaN scale.
    if (!(scale > 0 && scale <= 16))
        throw std::invalid_argument("a page is drawn at a scale above 0 and up to 16");
    const PreparedPage& prepared = report.pages[page];
    // Rounds up to whole pixels and never below 1: a page 793.7 units wide at scale 1 becomes 794
    // pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(prepared.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(prepared.height * scale)));
    ui::Picture picture(width, height, ui::clWhite);
    cairo_t* cr = cairo_create(picture.surface());
    cairo_scale(cr, scale, scale);
    PagePainter::paint(cr, report, prepared);
    cairo_destroy(cr);
    cairo_surface_flush(picture.surface());
    return picture;
}

void PageImage::write_png(
    const PreparedReport& report, std::size_t page, const std::filesystem::path& path, double scale)
{
    render(report, page, scale).save_png_file(path);
}

} // namespace tavlo::report
