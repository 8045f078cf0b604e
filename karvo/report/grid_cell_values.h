#pragma once
// What the grid's data band prints, asked name by name while the report
// prepares: "_GRID_INDICATOR_" is the row number (BaseSeq + the record's
// position), "column<N>" the value of item N, formatted as the grid shows
// it for date, currency, mask and image combo columns (dates with "-"
// replaced by the report's date separator), check boxes as "■" and "□" when
// asked, raw otherwise.
//
// In view order (sorted_row_index) the records are the view's rows: the
// group rows before the first data row are skipped, and every later group
// row prints the footer summaries of the group before it, so each group's
// rows are followed by its totals (the dataset's last record carries the
// last group's). The bookkeeping lives in the fill-pass state, reset before
// each preparation.

#include <cstdint>
#include <string_view>

#include "karvo/report/fill_pass_state.h"
#include "platform/report/value.h"

namespace tavlo::karvo {

class GridBinding;

struct GridValueSettings {
    std::int32_t base_seq = 0;
    std::string_view date_separator = "-";
    // Check-box columns as "■" (checked) and "□".
    bool check_marks = false;
};

// Sets `value` for a name of the grid and the dataset's current record;
// names that are not the grid's leave it alone. Throws when the grid was
// released or cannot give the value.
void grid_cell_value(const GridBinding& binding, FillPassState& pass, const GridValueSettings& settings,
    std::string_view name, std::int64_t record, report::Value& value);

} // namespace tavlo::karvo
