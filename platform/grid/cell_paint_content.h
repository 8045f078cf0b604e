#pragma once

#include <string>

#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/cell_borders.h"
#include "platform/grid/check_state.h"
#include "platform/grid/paint_style.h"
#include "platform/ui/picture.h"

namespace tavlo::grid {

// What a data, group, footer or group footer cell shows.
struct CellPaintContent {
    std::string text;
    PaintStyle style;
    AlignHorz align_horz = AlignHorz::Left;
    AlignVert align_vert = AlignVert::Top;
    // A check box instead of text.
    bool check_box = false;
    CheckState check = CheckState::Unchecked;
    // An owner's strip of check glyphs (unchecked, checked[, grayed]) side by
    // side; borrowed for the paint. Without one the box is drawn.
    const ui::Picture* check_glyphs = nullptr;
    int check_glyph_count = 0;
    // Draws the focus rectangle (the focused cell of a focused grid).
    bool focused = false;
    // Border lines the cell draws itself (footer cells).
    unsigned borders = 0;
};

} // namespace tavlo::grid
