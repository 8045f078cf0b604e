#pragma once
// The result of preparing a report: its pages of drawing commands, and the
// fonts, pictures and band names they refer to. Preview, PNG, PDF and printing
// all draw from this.

#include <memory>
#include <string>
#include <vector>

#include "platform/report/font_table.h"
#include "platform/report/picture_data.h"
#include "platform/report/prepared_page.h"

namespace tavlo::report {

struct PreparedReport {
    std::vector<PreparedPage> pages;
    FontTable fonts;
    std::vector<std::shared_ptr<const PictureData>> pictures;
    std::vector<std::string> band_names;
    // False when the preparation was stopped before the end.
    bool complete = true;

    std::size_t page_count() const { return pages.size(); }
};

} // namespace tavlo::report
