#include "platform/report/page_setup.h"

namespace tavlo::report {

PageSetup PageSetup::of(const ReportPage& page)
{
    return { page.paper_size(), page.paper_width_mm(), page.paper_height_mm(), page.orientation(),
        page.left_margin_mm(), page.top_margin_mm(), page.right_margin_mm(), page.bottom_margin_mm() };
}

void PageSetup::apply_to(ReportPage& page) const
{
    // A bad value puts back what the page had, so nothing changes half-way.
    ReportPage& target = page;
    const PageSetup before = of(target);
    try {
        target.set_orientation(orientation);
        target.set_paper_width_mm(width_mm);
        target.set_paper_height_mm(height_mm);
        target.set_margins_mm(left_mm, top_mm, right_mm, bottom_mm);
    } catch (...) {
        target.set_orientation(before.orientation);
        target.set_paper_width_mm(before.width_mm);
        target.set_paper_height_mm(before.height_mm);
        target.set_margins_mm(before.left_mm, before.top_mm, before.right_mm, before.bottom_mm);
        throw;
    }
    // A known number resizes the page; the size given explicitly wins.
    target.set_paper_size(paper_size);
    target.set_paper_width_mm(width_mm);
    target.set_paper_height_mm(height_mm);
}

} // namespace tavlo::report
