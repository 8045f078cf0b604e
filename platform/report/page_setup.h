#pragma once
// The paper settings of a page, as one value (copied from page to page by
// the page settings, and kept by every prepared page for printing).

#include "platform/report/report_page.h"

namespace tavlo::report {

struct PageSetup {
    int paper_size = 9;
    double width_mm = 210.0;
    double height_mm = 297.0;
    Orientation orientation = Orientation::portrait;
    double left_mm = 10.0;
    double top_mm = 10.0;
    double right_mm = 10.0;
    double bottom_mm = 10.0;

    static PageSetup of(const ReportPage& page);
    // Throws std::invalid_argument for sizes out of range (the page then
    // keeps its settings).
    void apply_to(ReportPage& page) const;

    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

} // namespace tavlo::report
