#pragma once
// Small builders for report tests: pages of a chosen body height, bands of
// chosen heights, and a one-line summary of where bands landed.

#include <memory>
#include <string>
#include <vector>

#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"

namespace tavlo::report::test {

struct BandSpec {
    BandKind kind;
    std::string name;
    double height;
    std::int64_t rows = 1;
    bool reprint = false;
};

// A page without margins, 100 mm wide, whose body is `body_height` report
// units high.
ReportPage& add_plain_page(Report& report, double body_height);

Band& add_band(ReportPage& page, const BandSpec& spec);

Memo& add_memo(Band& band, const std::string& text, double left, double top, double width, double height);

std::unique_ptr<Report> make_report(double body_height, const std::vector<BandSpec>& bands);

// "PH H D D | PH H D F": band names per page, pages joined by " | ".
std::string band_layout(const PreparedReport& prepared);

// The texts drawn on a page, in drawing order.
std::vector<std::string> page_texts(const PreparedPage& page);

} // namespace tavlo::report::test
