#pragma once
// How the adapter stores and reads layouts, in memory and in files: filters
// and summaries included; columns and bands a layout names may be made, none
// is deleted.

#include "platform/grid/layout_options.h"

namespace tavlo::gerlo {

inline grid::LayoutOptions adapter_layout_options()
{
    grid::LayoutOptions options;
    options.filter = true;
    options.summaries = true;
    options.create_children = true;
    options.delete_children = false;
    return options;
}

} // namespace tavlo::gerlo
