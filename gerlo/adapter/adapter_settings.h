#pragma once
// FIXME: stands in for the grid adapter (TTavloAdapter) until the adapter
// issue builds it. It holds the adapter's plain fields that ITavlo reads and
// writes today, with the adapter's initial values, so the members that only
// store a value work now and keep working when the adapter takes them over.
// The grid component, AttachGrid, SetupView and the three callbacks
// (cell click, cell double click, next page) arrive with the adapter.

#include <cstdint>
#include <string>

#include "platform/ui/color.h"

namespace tavlo::gerlo {

struct AdapterSeam {
    std::string profile_name;
    std::string grid_name;
    std::string default_path;
    std::string view_info_file_name;
    std::string report_file_path;
    bool indicator_shows_sequence = false;
    std::int32_t first_sequence_number = 1;
    ui::Color filtered_header_color = 0xFF0000; // blue
    bool detailed_view = true;
    bool itemset_view = false;
    std::int32_t next_page_limit = 0;
};

} // namespace tavlo::gerlo
