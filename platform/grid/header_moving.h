#pragma once

#include "platform/grid/grid_hit_test.h"
#include "platform/grid/grid_view_info.h"
#include "platform/ui/point.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

class BandedTableView;

// A column header dragged to another place: a press on a header's body arms
// it, a horizontal move past `threshold` pixels starts the drag (from then
// the release is no click), and while dragging the place the column would
// land on — before or after the header under the pointer, in that header's
// band row — is kept with the marker that shows it. The release puts the
// column there; a cancel leaves every position as it was (nothing moves
// before the release).
//
// A column moves when its own option, the view's column_moving switch and
// its band allow it: a band that holds its own columns only lets none of
// them out and no other band's in.
class HeaderMoving {
public:
    static constexpr int threshold = 4;
    // Width of the drop marker's line.
    static constexpr int marker_width = 3;

    // Armed by a press, or dragging.
    bool armed() const { return m_view != nullptr; }
    bool dragging() const { return m_view != nullptr && m_dragging; }
    // Arms on the body of a movable column's header; false otherwise.
    bool press(const BandedTableView& view, const GridViewInfo& info, const GridHitTest& hit, ui::Point p);
    // The pointer moved; true when the marker changed (repaint).
    bool move(const GridViewInfo& info, ui::Point p);
    // The release: moves the column when dragging to a valid place; true
    // when there was a drag (the release is then no click).
    bool release(BandedTableView& view);
    // Forgets the drag; nothing moves.
    void cancel();

    // Where the marker goes; empty without a valid place.
    const ui::Rect& marker() const { return m_marker; }
    // The place, for a valid one: bottom band, band row, col index the
    // column takes in that row.
    int target_band() const { return m_band; }
    int target_row() const { return m_row; }
    int target_col() const { return m_col; }

private:
    bool may_enter(int band) const;
    void find_place(const GridViewInfo& info, ui::Point p);

    const BandedTableView* m_view = nullptr;
    int m_column = -1;
    ui::Point m_start;
    bool m_dragging = false;
    int m_band = -1;
    int m_row = -1;
    int m_col = -1;
    ui::Rect m_marker;
};

} // namespace tavlo::grid
