#pragma once
// Account line boxes: a row of captioned boxes (for approval stamps) at the
// right edge of every report title (title 1) or page header band (title 2).
// Each box is a rectangle with a caption strip and a line under it; the
// rightmost box holds the last caption. Every object made here is tagged
// "AcctLineBox", so turning the page keeps them at their distance from the
// right margin.

#include <string>
#include <string_view>
#include <vector>

#include "karvo/report/account_line_box_geometry.h"

namespace tavlo::report {
class Report;
}

namespace tavlo::karvo {

inline constexpr std::string_view account_line_box_tag = "AcctLineBox";

// The captions of `captions` split at `separator`. Only a one-character
// separator can split ("'|'", the default, leaves the text whole); a
// trailing separator adds an empty caption; empty text gives none.
std::vector<std::string> split_account_captions(std::string_view captions, std::string_view separator);

// Adds the boxes; other titles add nothing.
void add_account_line_boxes(report::Report& report, int title, const std::vector<std::string>& captions,
    const AccountLineBoxGeometry& geometry, const std::string& font_name);

} // namespace tavlo::karvo
