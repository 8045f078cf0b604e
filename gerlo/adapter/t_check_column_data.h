#pragma once

#include <string>

namespace tavlo::gerlo {

// What the adapter remembers of a column beyond the view's own settings.
struct TCheckColumnData {
    // "Currency", "Check", "Mask", "DateTime", "Hyperlink", "Boolean" (radio)
    // or empty (text).
    std::string type_name;
    bool all_checked = false;
    bool header_toggled = false;
    bool initially_visible = false;
    bool sortable = false;
    std::string save_filter;
};

} // namespace tavlo::gerlo
