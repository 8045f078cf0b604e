#pragma once

#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/sort_order.h"
#include "platform/ui/size.h"

namespace tavlo::grid {

// One column as the view info lays it out: plain values, no model behind it.
struct ViewInfoColumn {
    // Index of its band; a column of a band with shown child bands, or of a
    // hidden band, is not laid out.
    int band = 0;
    // Row within the band and order within that row (equal positions keep
    // list order).
    int row = 0;
    int position = 0;
    // Lines of the band row it takes; the row is as tall as its tallest column.
    int line_count = 1;
    // Width in pixels (0: the default width); never below min_width.
    int width = 0;
    int min_width = 0;
    bool visible = true;
    // The user may drag the header's right edge (the column's and the
    // view's options allow it).
    bool sizing = true;

    // Header contents the geometry depends on: the glyph's size and place,
    // the sort arrow, and the caption's width in the header font (measured
    // by the caller; centres a glyph with its caption).
    ui::Size glyph;
    AlignHorz glyph_align_horz = AlignHorz::Left;
    AlignVert glyph_align_vert = AlignVert::Center;
    SortOrder sort = SortOrder::None;
    int caption_width = 0;
    AlignHorz header_align_horz = AlignHorz::Left;

    // Cells show a check box, placed like this.
    bool check_box = false;
    AlignHorz check_align = AlignHorz::Center;
};

} // namespace tavlo::grid
