/*
 * Maps each part of a laid-out scroll bar to its rectangle and hit-tests points against those
 * rectangles. It also turns a thumb drag offset along the track into a scroll position.
 */
#include "platform/grid/scroll_bar_view_info.h"

#include <algorithm>

namespace tavlo::grid {

ui::Rect ScrollBarViewInfo::part_bounds(ScrollBarPart part) const
{
    switch (part) {
    case ScrollBarPart::LineUp:
        return line_up;
    case ScrollBarPart::PageUp:
        return page_up;
    case ScrollBarPart::Thumb:
        return thumb;
    case ScrollBarPart::PageDown:
        return page_down;
    case ScrollBarPart::LineDown:
        return line_down;
    case ScrollBarPart::None:
        break;
    }
    return {};
}

ScrollBarPart ScrollBarViewInfo::part_at(ui::Point p) const
{
    if (!visible || !bounds.contains(p))
        return ScrollBarPart::None;
    // The first part containing the point wins, so the arrows and then the thumb take precedence
    // over the page areas where rectangles overlap.
    for (ScrollBarPart part : { ScrollBarPart::LineUp, ScrollBarPart::LineDown, ScrollBarPart::Thumb,
             ScrollBarPart::PageUp, ScrollBarPart::PageDown }) {
        if (part_bounds(part).contains(p))
            return part;
    }
    return ScrollBarPart::None;
}

int ScrollBarViewInfo::position_at_thumb_offset(int offset) const
{
    if (!enabled || max_position <= 0)
        return 0;
    const int track = vertical ? page_up.height() + thumb.height() + page_down.height()
                               : page_up.width() + thumb.width() + page_down.width();
    const int free = track - (vertical ? thumb.height() : thumb.width());
    if (free <= 0)
        return 0;
    // Rounds to the nearest position. For example, offset 25 over a free length of 100 with
    // max_position 10 gives (250 + 50) / 100 = 3, which is then clamped to 0 … max_position.
    const long long pos = (static_cast<long long>(offset) * max_position + free / 2) / free;
    return static_cast<int>(std::clamp<long long>(pos, 0, max_position));
}

} // namespace tavlo::grid
