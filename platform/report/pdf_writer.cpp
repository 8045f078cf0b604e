/*
 * Renders prepared pages through cairo onto a PDF surface whose bytes go either into a vector or
 * into a file. The shared render picks the pages, scales each one from report units to points and
 * paints it with PagePainter. It then turns cairo's errors into exceptions. write sends the output
 * to a temporary file beside the target and renames it over the target only after everything has
 * succeeded.
 */
#include "platform/report/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/report/page_painter.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_units.h"

namespace tavlo::report {

namespace {

// Converts report units to PDF points, which are 72 per inch.
constexpr double k_points_per_unit = 72.0 / units_per_inch;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::ofstream*>(closure);
    out->write(reinterpret_cast<const char*>(data), length);
    // A failed stream write is reported to cairo as a write error, which ends up in the status
    // that render checks.
    return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Draws every page onto a PDF surface that hands its bytes to `sink`.
void render(const PreparedReport& report, const PdfOptions& options, cairo_write_func_t sink, void* closure)
{
    std::vector<const PreparedPage*> pages;
    if (options.pages.empty()) {
        for (const PreparedPage& page : report.pages)
            pages.push_back(&page);
    } else {
        for (std::size_t index : options.pages) {
            // Every index is checked before the surface exists, so a bad index writes no bytes at
            // all.
            if (index >= report.pages.size())
                throw std::out_of_range("the PDF cannot show page " + std::to_string(index + 1) + " of "
                    + std::to_string(report.pages.size()));
            pages.push_back(&report.pages[index]);
        }
    }
    const double first_width = pages.empty() ? 595.0 : pages.front()->width * k_points_per_unit;
    const double first_height = pages.empty() ? 842.0 : pages.front()->height * k_points_per_unit;
    // The surface starts at the first page's size; the loop resets the size before drawing each
    // page, so pages of mixed sizes come out right.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(sink, closure, first_width, first_height);
    if (!options.title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, options.title.c_str());
    if (!options.creator.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, options.creator.c_str());
    cairo_t* cr = cairo_create(surface);
    for (const PreparedPage* page : pages) {
        cairo_pdf_surface_set_size(
            surface, page->width * k_points_per_unit, page->height * k_points_per_unit);
        // The scale is saved and restored for each page so it never compounds across pages.
        cairo_save(cr);
        cairo_scale(cr, k_points_per_unit, k_points_per_unit);
        PagePainter::paint(cr, report, *page);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    if (pages.empty())
        cairo_show_page(cr); // a PDF needs a page; an empty report gives a blank one
    // The context status is taken before the context is destroyed. Finishing the surface flushes
    // the last output through the sink, so some write errors appear only then and are read
    // separately.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot make the PDF: ")
            + cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finished));
    }
}

} // namespace

std::vector<std::uint8_t> PdfWriter::to_bytes(const PreparedReport& report, const PdfOptions& options)
{
    std::vector<std::uint8_t> bytes;
    render(report, options, append, &bytes);
    return bytes;
}

void PdfWriter::write(
    const PreparedReport& report, const std::filesystem::path& path, const PdfOptions& options)
{
    // Straight to the file: a long report's PDF need not fit in memory.
    std::filesystem::path temporary = path;
    // For report.pdf the temporary file is report.pdf.writing, in the same directory.
    temporary += ".writing";
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write the PDF file '" + path.string() + "'");
        render(report, options, write_out, &out);
        // Closing flushes the stream, so a full disk shows up in this check.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write the PDF file '" + path.string() + "'");
    } catch (...) {
        std::error_code ignored;
        // Any failure removes the temporary file, ignoring a failed remove, and rethrows the
        // original error.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write the PDF file '" + path.string() + "': " + ec.message());
    }
}

} // namespace tavlo::report
