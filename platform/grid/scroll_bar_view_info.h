#pragma once

#include "platform/grid/scroll_bar_part.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// A scroll bar and its parts. "Up" means left for a horizontal bar.
struct ScrollBarViewInfo {
    bool visible = false;
    bool vertical = true;
    // Whether there is anything to scroll (else no thumb and no page areas).
    bool enabled = false;
    ui::Rect bounds;
    ui::Rect line_up;
    ui::Rect page_up;
    ui::Rect thumb;
    ui::Rect page_down;
    ui::Rect line_down;
    // Scroll range: positions 0 ... max_position; `page` units show at once.
    int position = 0;
    int max_position = 0;
    int page = 0;

    ui::Rect part_bounds(ScrollBarPart part) const;
    ScrollBarPart part_at(ui::Point p) const;
    // The position a thumb drag to `offset` pixels along the track gives.
    int position_at_thumb_offset(int offset) const;
};

} // namespace tavlo::grid
