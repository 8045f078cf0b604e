#pragma once

#include "platform/grid/grid_hit_kind.h"
#include "platform/grid/grid_view_info.h"
#include "platform/grid/scroll_bar_part.h"
#include "platform/ui/point.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// What lies at a point of a grid view, found by walking its view info
// (cost: the bands, columns and rows in view). Indexes are the input's:
// band indexes, column (item) indexes, view rows and records; -1 when the
// kind has none.
struct GridHitTest {
    GridHitKind kind = GridHitKind::None;
    // The cell, header, row or part hit.
    ui::Rect bounds;
    int band = -1;
    int column = -1;
    int row = -1;
    int record = -1;
    // Group rows and group footers: their level.
    int level = -1;

    // Column headers: the glyph's and sort arrow's bounds (empty without),
    // and whether the point is on them.
    ui::Rect glyph_bounds;
    bool on_glyph = false;
    ui::Rect sort_glyph_bounds;
    // Group rows: the expand button (a little larger than drawn, so it is
    // easy to hit).
    ui::Rect expand_button;
    bool on_expand_button = false;
    // Data cells of check box columns: the box.
    ui::Rect check_box;
    bool on_check_box = false;

    ScrollBarPart scroll_bar_part = ScrollBarPart::None;
    bool vertical = false;

    // Pixels either side of a sizable header's right edge that grab the edge.
    static constexpr int edge_zone = 3;

    static GridHitTest at(const GridViewInfo& info, ui::Point p);
};

} // namespace tavlo::grid
