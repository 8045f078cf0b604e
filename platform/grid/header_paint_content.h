#pragma once

#include <string>

#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/paint_style.h"
#include "platform/grid/sort_order.h"
#include "platform/ui/picture.h"

namespace tavlo::grid {

// What a band or column header cell shows.
struct HeaderPaintContent {
    std::string text;
    PaintStyle style;
    AlignHorz align_horz = AlignHorz::Left;
    AlignVert align_vert = AlignVert::Center;
    // Borrowed for the paint; null for none.
    const ui::Picture* glyph = nullptr;
    SortOrder sort = SortOrder::None;
    // Held down by the mouse.
    bool pressed = false;
    bool word_break = false;
};

} // namespace tavlo::grid
