#pragma once
// Prepares a report: runs its design pages band by band into pages of draw
// commands. For each design page, on a new page:
//   report titles, then the page headers; then, in the order of their tops,
//   each master data band with its headers and footers (and any objects that
//   stand on the page itself, such as a cross tab); then the report summaries.
// Page headers print at the top of every page, page footers at the bottom of
// every page (their space is kept free), and headers marked to reprint are
// printed again below the page headers while their data continues. A header
// and the first row of its data start on a new page together rather than
// leave the header alone at a page's foot. A master data band whose dataset
// is missing, disabled or empty prints nothing, nor do its header and footer,
// unless it is marked to print when empty.
//
// A band that does not fit the rest of a page starts a new page; one taller
// than a whole page is split over as many pages as it takes (see
// BandSlicer). Every row costs the same whatever the number of records.

#include <cstddef>
#include <functional>

#include "platform/report/prepared_report.h"

namespace tavlo::report {

class Report;
class TextMeasurer;

class ReportPreparer {
public:
    static constexpr std::size_t default_max_pages = 200000;

    ReportPreparer(Report& report, TextMeasurer& measurer);

    // A report that would need more pages fails with a PreparationError.
    void set_max_pages(std::size_t pages) { m_max_pages = pages; }
    // Called each time a page begins, with the number of pages so far;
    // returning false stops the preparation (the result is then marked
    // incomplete and holds the pages made so far).
    void set_progress(std::function<bool(std::size_t pages)> progress) { m_progress = std::move(progress); }

    // Throws PreparationError when the report cannot be laid out, and passes
    // on whatever the owner's hooks throw.
    PreparedReport prepare();

private:
    Report& m_report;
    TextMeasurer& m_measurer;
    std::size_t m_max_pages = default_max_pages;
    std::function<bool(std::size_t)> m_progress;
};

} // namespace tavlo::report
