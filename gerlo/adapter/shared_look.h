#pragma once
// The look values every grid of the process shares, because one painter
// class draws them all: the header border colour and the footer's colours
// and frame style. They live until the process ends, so a later control
// starts with what an earlier one left. In the three footer colours 0 means
// "not set".
//
// Every change goes through change_shared_look(), which repaints each grid
// that registered itself. User-interface thread only.

#include <functional>

#include "platform/ui/color.h"

namespace tavlo::grid {
class GridControl;
}

namespace tavlo::gerlo {

// Footer frame styles.
enum TxFooterFrameStyle : int {
    ffFlat = 0,
    ffStandard = 1,
};

struct SharedLook {
    ui::Colour header_border_color = 0;
    ui::Colour footer_line_color = 0;
    int footer_frame_style = ffStandard;
    ui::Colour footer_separator_color = 0;
    ui::Colour footer_border_color = 0;
};

const SharedLook& shared_look();
void change_shared_look(const std::function<void(SharedLook&)>& change);

// Grids that repaint on a change; a grid leaves before it dies.
void join_shared_look(grid::GridControl& grid);
void leave_shared_look(grid::GridControl& grid);

} // namespace tavlo::gerlo
