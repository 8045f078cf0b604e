#pragma once

#include <utility>
#include <vector>

#include "platform/grid/grid_hit_test.h"
#include "platform/grid/grid_view_info.h"

namespace tavlo::grid {

class BandedTableView;

// A drag of a header's right edge: the column's or band's width follows the
// pointer live and everything the drag changed can be put back.
//
// The rule for a width that cannot grow (decided by GridViewInfo: auto width,
// a band of set width or of several rows): the right neighbour, column or
// bottom band, gives or takes what the dragged one gains or loses, and at the
// start of the drag the widths involved are pinned to what is on screen so
// nothing else jumps. Otherwise only the dragged width changes (a band's
// columns then share its new width in proportion). Never below the larger of
// the column's minimum width and `min_width` (a band: its widest row of
// column minimums), unless it was narrower already.
class HeaderSizing {
public:
    static constexpr int min_width = 10;

    bool active() const { return m_view != nullptr; }
    // Starts on a sizable header edge (ColumnHeaderEdge, BandHeaderEdge) of
    // the view the view info was calculated from; false for any other hit.
    bool begin(BandedTableView& view, const GridViewInfo& info, const GridHitTest& hit, int x);
    // The pointer moved to `x`.
    void move(int x);
    // Keeps the widths.
    void end();
    // Restores every width the drag changed.
    void cancel();
    // Forgets the drag without touching the view (the view is going).
    void drop();

private:
    struct Saved {
        bool band = false;
        int index = -1;
        int width = 0;
    };

    int width_of(bool band, int index) const;
    void set_width(bool band, int index, int width);
    void pin_column(const ColumnViewInfo& column);
    void pin_band(const GridViewInfo& info, int band);
    int band_minimum(const GridViewInfo& info, int band) const;

    BandedTableView* m_view = nullptr;
    bool m_band = false;
    int m_target = -1;
    int m_partner = -1;
    int m_start_x = 0;
    bool m_moved = false;
    int m_start_width = 0;
    int m_partner_width = 0;
    int m_min = 0;
    int m_partner_min = 0;
    std::vector<Saved> m_saved;
};

} // namespace tavlo::grid
