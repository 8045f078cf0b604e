#pragma once
// The preview window's page settings command: the dialog on the page shown,
// its settings copied to every page of the report's design, every object
// widened or narrowed with the printable width (account line boxes keep
// their distance from the right margin instead), and the report prepared
// again.

#include <vector>

#include "platform/report/page_setup.h"

namespace tavlo::report {
class Report;
}

namespace tavlo::karvo {

class PreviewClient;
class TPreviewForm;

// The printable width of every design page, in page order.
std::vector<double> printable_widths(const report::Report& report);

// Gives every design page `setup` and rescales its objects from the widths
// noted before. Throws std::invalid_argument for settings a page cannot
// take; every page then keeps what it had.
void apply_page_setup(
    report::Report& report, const report::PageSetup& setup, const std::vector<double>& old_widths);

// Runs the command on the window; false when the dialog was cancelled.
bool run_page_settings(PreviewClient& client, TPreviewForm& window);

} // namespace tavlo::karvo
