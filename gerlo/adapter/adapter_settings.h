#pragma once
// The adapter's plain fields that the control stores and returns for the
// host, with their initial values.

#include <cstdint>
#include <string>

#include "platform/ui/color.h"

namespace tavlo::gerlo {

struct AdapterSettings {
    std::string profile_name;
    std::string grid_name;
    std::string default_path;
    std::string view_info_file_name;
    std::string report_file_path;
    bool indicator_shows_sequence = false;
    std::int32_t first_sequence_number = 1;
    ui::Colour indicator_select_color = 0;
    bool indicator_select_color_set = false;
    ui::Colour filtered_header_color = 0xFF0000; // blue
    bool detailed_view = true;
    bool itemset_view = false;
    std::int32_t next_page_limit = 0;
};

} // namespace tavlo::gerlo
