/*
 * Tracks a column header drag from press to release and moves the column only at the release.
 * press arms on a movable, shown column and records the view, column and press point. move starts
 * the drag past the threshold and then recomputes the target band, band row, col index and marker
 * through find_place. release applies a valid target to the column inside a
 * begin_update/end_update bracket, and cancel clears every field; a non-null view pointer is what
 * marks the object as armed.
 */
#include "platform/grid/header_moving.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/grid/banded_table_view.h"

namespace tavlo::grid {

namespace {

// True when outer is band itself or one of its ancestors, found by walking the parent chain up to
// the root.
bool holds(const Band* outer, const Band* band)
{
    for (; band; band = band->parent()) {
        if (band == outer)
            return true;
    }
    return false;
}

// Every band from `band` up that holds its own columns only must also hold
// `other`.
bool keeps_within(const Band* band, const Band* other)
{
    for (const Band* b = band; b; b = b->parent()) {
        if (b->hold_own_columns_only() && !holds(b, other))
            return false;
    }
    return true;
}

} // namespace

bool HeaderMoving::press(
    const BandedTableView& view, const GridViewInfo& info, const GridHitTest& hit, ui::Point p)
{
    // Any earlier arming is dropped first, so a refused press also leaves the object disarmed.
    cancel();
    if (hit.kind != GridHitKind::ColumnHeader || hit.column < 0 || hit.column >= view.column_count())
        return false;
    const BandedColumn& column = view.column(hit.column);
    if (!view.behavior_options().column_moving || !column.options().moving || !column.band()
        || !info.column_info(hit.column))
        return false;
    m_view = &view;
    m_column = hit.column;
    m_start = p;
    return true;
}

bool HeaderMoving::may_enter(int band) const
{
    const Band* from = m_view->column(m_column).band();
    const Band* to = &m_view->band(band);
    // Checked both ways, so that a column neither leaves a closed band nor enters one.
    return keeps_within(from, to) && keeps_within(to, from);
}

void HeaderMoving::find_place(const GridViewInfo& info, ui::Point p)
{
    m_band = m_row = m_col = -1;
    m_marker = ui::Rect {};
    const BandedColumn& dragged = m_view->column(m_column);
    const GridHitTest hit = GridHitTest::at(info, p);

    if ((hit.kind == GridHitKind::ColumnHeader || hit.kind == GridHitKind::ColumnHeaderEdge)
        && hit.column >= 0 && hit.column < m_view->column_count()) {
        const ColumnViewInfo* shown = info.column_info(hit.column);
        const BandedColumn& under = m_view->column(hit.column);
        if (!shown || !under.band() || !may_enter(under.band_index()))
            return;
        // The side follows the header's midpoint: for a header from 100 to 160, x of 130 or more
        // lands after it, and x of 129 or less lands before it.
        const bool after = p.x >= (shown->header.left + shown->header.right) / 2;
        int col = under.col_index() + (after ? 1 : 0);
        const bool same_row = under.band() == dragged.band() && under.row_index() == dragged.row_index();
        // The column leaves its row before it lands again.
        if (same_row && dragged.col_index() < col)
            --col;
        // Example: a column at col 1 dropped after col 3 gives 4, then 3 once it leaves its row.
        // Dropping right beside itself maps back to its own index and yields no place.
        if (same_row && col == dragged.col_index())
            return;
        m_band = under.band_index();
        m_row = under.row_index();
        m_col = col;
        const int x = after ? shown->header.right : shown->header.left;
        // The marker is a marker_width-wide line starting one pixel left of the chosen edge, as
        // tall as that header.
        m_marker = ui::Rect { x - 1, shown->header.top, x - 1 + marker_width, shown->header.bottom };
        return;
    }

    // A bottom band showing no columns takes one anywhere over it in the
    // headers' rows.
    int top = INT_MAX;
    // top and bottom become the vertical span of the shown column headers. With none shown, top
    // stays above bottom and no empty band can take the column.
    int bottom = INT_MIN;
    for (const ColumnViewInfo& column : info.columns()) {
        if (column.header.empty())
            continue;
        top = std::min(top, column.header.top);
        bottom = std::max(bottom, column.header.bottom);
    }
    for (const BandViewInfo& band : info.bands()) {
        // The first bottom band whose horizontal extent holds the pointer decides, since every
        // path past this test returns.
        if (!band.leaf || p.x < band.left || p.x >= band.right || band.band >= m_view->band_count())
            continue;
        const bool over_header = !band.header.empty() && p.y >= band.header.top && p.y < band.header.bottom;
        const bool in_rows = top < bottom && p.y >= top && p.y < bottom;
        if (!over_header && !in_rows)
            return;
        // A band that already shows a column is reached only through a header hit.
        for (const ColumnViewInfo& column : info.columns()) {
            if (column.band == band.band)
                return;
        }
        if (!may_enter(band.band) || top >= bottom)
            return;
        m_band = band.band;
        m_row = 0;
        // INT_MAX is a col index past any the first row holds.
        m_col = INT_MAX;
        m_marker = ui::Rect { band.left, top, band.left + marker_width, bottom };
        return;
    }
}

bool HeaderMoving::move(const GridViewInfo& info, ui::Point p)
{
    if (!m_view)
        return false;
    if (!m_dragging) {
        // Before the drag starts, a move counts only once x or y has gone more than threshold
        // pixels from the press point.
        if (std::max(std::abs(p.x - m_start.x), std::abs(p.y - m_start.y)) <= threshold)
            return false;
        m_dragging = true;
    }
    // The view may have lost the column under a host's event handler.
    if (m_column >= m_view->column_count()) {
        const bool had = !m_marker.empty();
        m_band = m_row = m_col = -1;
        m_marker = ui::Rect {};
        return had;
    }
    const ui::Rect before = m_marker;
    find_place(info, p);
    // Only a change in some marker edge reports true, so callers repaint just then.
    return !(before.left == m_marker.left && before.top == m_marker.top && before.right == m_marker.right
        && before.bottom == m_marker.bottom);
}

bool HeaderMoving::release(BandedTableView& view)
{
    if (!m_view)
        return false;
    // Read before cancel clears it. A drag to no valid place still reports true, so that release
    // is no click either.
    const bool dragged = m_dragging;
    if (dragged && &view == m_view && m_band >= 0 && m_band < view.band_count()
        && m_column < view.column_count()) {
        BandedColumn& column = view.column(m_column);
        view.begin_update();
        column.set_band_index(m_band);
        column.set_row_index(m_row);
        column.set_col_index(m_col);
        view.end_update();
    }
    cancel();
    return dragged;
}

void HeaderMoving::cancel()
{
    m_view = nullptr;
    m_column = -1;
    m_dragging = false;
    m_band = m_row = m_col = -1;
    m_marker = ui::Rect {};
}

} // namespace tavlo::grid
