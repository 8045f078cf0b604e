/*
 * Validates and stores a design page's paper, orientation and margins in millimetres, and converts
 * them to report units. A paper number is resolved through the paper table into a width and height
 * that follow the orientation; explicit widths and heights are range-checked and kept as given.
 * Turning the page swaps the stored dimensions.
 */
#include "platform/report/report_page.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/report/band.h"
#include "platform/report/paper_size.h"
#include "platform/report/report_units.h"

namespace tavlo::report {

namespace {

void check_paper(double mm, const char* what)
{
    // Rejects NaN and infinities as well as zero and negative sizes; the 5000 in the message
    // matches max_paper_mm.
    if (!std::isfinite(mm) || mm <= 0 || mm > ReportPage::max_paper_mm)
        throw std::invalid_argument(
            std::string("the paper ") + what + " must be above 0 and at most 5000 mm");
}

void check_margin(double mm)
{
    // Unlike a paper size, a zero margin passes.
    if (!std::isfinite(mm) || mm < 0 || mm > ReportPage::max_paper_mm)
        throw std::invalid_argument("a margin must be between 0 and 5000 mm");
}

} // namespace

bool ReportPage::can_hold(ComponentKind kind) const
{
    return kind != ComponentKind::report && kind != ComponentKind::page;
}

void ReportPage::set_paper_size(int number)
{
    m_paper_size = number;
    update_dimensions();
}

void ReportPage::set_paper_width_mm(double width)
{
    check_paper(width, "width");
    m_paper_width = width;
}

void ReportPage::set_paper_height_mm(double height)
{
    check_paper(height, "height");
    m_paper_height = height;
}

void ReportPage::set_orientation(Orientation orientation)
{
    // The early return matters: without it, setting the same orientation again would swap width
    // and height back.
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    std::swap(m_paper_width, m_paper_height);
}

void ReportPage::set_margins_mm(double left, double top, double right, double bottom)
{
    check_margin(left);
    check_margin(top);
    check_margin(right);
    check_margin(bottom);
    m_margins[0] = left;
    m_margins[1] = top;
    m_margins[2] = right;
    m_margins[3] = bottom;
}

void ReportPage::update_dimensions()
{
    auto paper = PaperSize::find(m_paper_size);
    // Unknown numbers and the custom size keep the current width and height. Example: a table
    // entry of 210 × 297 mm gives width 297 and height 210 in landscape.
    if (!paper || paper->number == PaperSize::custom)
        return;
    const bool landscape = m_orientation == Orientation::landscape;
    m_paper_width = landscape ? paper->height_mm : paper->width_mm;
    m_paper_height = landscape ? paper->width_mm : paper->height_mm;
}

double ReportPage::page_width() const
{
    return m_paper_width * units_per_mm;
}
double ReportPage::page_height() const
{
    return m_paper_height * units_per_mm;
}

double ReportPage::printable_width() const
{
    // Comes out zero or negative when the margins take the whole paper; the preparer rejects such
    // a page.
    return page_width() - (left_margin_mm() + right_margin_mm()) * units_per_mm;
}

double ReportPage::printable_height() const
{
    return page_height() - (top_margin_mm() + bottom_margin_mm()) * units_per_mm;
}

std::vector<Band*> ReportPage::bands() const
{
    std::vector<Band*> result;
    for (const auto& child : children()) {
        // Objects placed directly on the page are skipped; the kind check is what makes the
        // static_cast sound.
        if (child->kind() == ComponentKind::band)
            result.push_back(static_cast<Band*>(child.get()));
    }
    return result;
}

std::unique_ptr<ReportComponent> ReportPage::clone_self() const
{
    // Copies only the page's own settings and base properties; the tree is copied elsewhere.
    return std::unique_ptr<ReportComponent>(new ReportPage(*this));
}

} // namespace tavlo::report
