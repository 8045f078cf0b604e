#pragma once

#include "platform/grid/align_horz.h"
#include "platform/grid/band_fixed_kind.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// A shown column, in control coordinates. Its cells in every row, header
// and footer share its horizontal extent; their tops and heights are
// counted in lines of the band rows (GridViewInfo turns them into pixels).
struct ColumnViewInfo {
    // Index in the input column list.
    int column = -1;
    // Index in the input band list.
    int band = -1;
    // Position among the shown columns (display order: bands left to right,
    // then rows top to bottom, then positions).
    int visible_index = -1;
    // Its band row (compacted: rows without shown columns vanish) and lines.
    int band_row = 0;
    int line_top = 0;
    int line_count = 1;
    int left = 0;
    int right = 0;
    BandFixedKind fixed = BandFixedKind::None;
    // The area its cells may paint in (horizontally).
    ui::Rect clip;

    // The header's right edge can be dragged (the column allows it and the
    // layout leaves room: see GridViewInfo). When the row's width is fixed
    // (auto width, a band of set width or of several rows) the right
    // neighbour in the row, `size_partner`, gives or takes what the column
    // gains or loses; -1 when the column sizes on its own.
    bool sizable = false;
    int size_partner = -1;

    // Cells show a check box, placed like this.
    bool check_box = false;
    AlignHorz check_align = AlignHorz::Center;

    // The header cell and its parts; all empty when headers are hidden.
    ui::Rect header;
    ui::Rect header_text;
    ui::Rect header_glyph;
    ui::Rect sort_glyph;
};

} // namespace tavlo::grid
