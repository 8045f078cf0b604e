/*
 * Builds small reports for layout tests and turns prepared output into strings that tests can
 * compare. make_report creates one page without margins and adds each BandSpec in order.
 * band_layout and page_texts then read the PreparedReport or PreparedPage once the report has been
 * prepared.
 */
#include "tests/platform/report/report_fixture.h"

#include "platform/report/report_units.h"

namespace tavlo::report::test {

ReportPage& add_plain_page(Report& report, double body_height)
{
    ReportPage& page = report.add_page();
    page.set_paper_size(256);
    page.set_paper_width_mm(100);
    // body_height is in report units, so dividing by units_per_mm gives the millimetre height the
    // setter takes; with zero margins the whole page height is body.
    page.set_paper_height_mm(body_height / units_per_mm);
    page.set_margins_mm(0, 0, 0, 0);
    return page;
}

Band& add_band(ReportPage& page, const BandSpec& spec)
{
    auto band = std::make_unique<Band>(spec.kind);
    band->set_name(spec.name);
    band->set_height(spec.height);
    band->set_row_count(spec.rows);
    band->set_reprint_on_new_page(spec.reprint);
    // Each band's top is 100 times the number of children the page already holds (0, 100, 200,
    // ...), so the tops rise in the order the bands were added.
    band->set_top(static_cast<double>(page.child_count()) * 100);
    return page.add(std::move(band));
}

Memo& add_memo(Band& band, const std::string& text, double left, double top, double width, double height)
{
    auto memo = std::make_unique<Memo>();
    memo->set_text(text);
    memo->set_bounds(left, top, width, height);
    return band.add(std::move(memo));
}

std::unique_ptr<Report> make_report(double body_height, const std::vector<BandSpec>& bands)
{
    auto report = std::make_unique<Report>();
    ReportPage& page = add_plain_page(*report, body_height);
    for (const BandSpec& spec : bands)
        add_band(page, spec);
    return report;
}

std::string band_layout(const PreparedReport& prepared)
{
    std::string text;
    for (std::size_t p = 0; p < prepared.pages.size(); ++p) {
        if (p > 0)
            text += " | ";
        bool first = true;
        for (const PlacedBand& band : prepared.pages[p].bands) {
            if (!first)
                text += ' ';
            // Each placed band refers to its name through band_names; at() throws if that
            // reference is not present.
            text += prepared.band_names.at(band.name);
            first = false;
        }
    }
    return text;
}

std::vector<std::string> page_texts(const PreparedPage& page)
{
    std::vector<std::string> texts;
    for (const DrawCommand& command : page.commands) {
        if (command.kind == DrawKind::text)
            texts.emplace_back(page.text_of(command));
    }
    return texts;
}

} // namespace tavlo::report::test
