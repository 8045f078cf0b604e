#pragma once
// Lays the objects of a band side by side across the page's printable
// width, by percentages (AutoWidthByBand).

#include <optional>
#include <string_view>
#include <vector>

namespace tavlo::report {
class Report;
}

namespace tavlo::karvo {

// On the report's first page, the child named `band_name` (exactly) has its
// objects placed from the left: object i gets the width percentages[i] % of
// the printable width, except the one that takes the last percentage, which
// gets whatever width is left; objects beyond the percentages stay as they
// are. An object whose width comes out as exactly 0 is hidden, any other
// shown. Nothing happens without percentages, without a page or without
// such a child. A percentage that is needed but unreadable (nullopt) throws
// std::invalid_argument before anything changes.
void auto_width_by_band(report::Report& report, std::string_view band_name,
    const std::vector<std::optional<double>>& percentages);

} // namespace tavlo::karvo
