#pragma once

#include "platform/grid/row_view_kind.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// One row in view, in control coordinates. Rows at the bottom may be cut off
// by the data area; painters clip to it.
struct RowViewInfo {
    RowViewKind kind = RowViewKind::Data;
    // The view's row; a group footer names the row it follows.
    int row = -1;
    // A data row's record, a group row's first record; -1 for a group footer.
    int record = -1;
    // Group row: its level; group footer: the level of the group it closes;
    // data row: the number of grouping levels.
    int level = 0;
    bool expanded = false;
    // The whole row right of the indicator, group indents included.
    ui::Rect bounds;
    // The part right of the indents: the cells of a data row or group
    // footer, the caption area of a group row.
    ui::Rect content;
    // The row's indicator cell; empty without an indicator.
    ui::Rect indicator;
    // A group row's expand button; empty otherwise.
    ui::Rect expand_button;
};

} // namespace tavlo::grid
