// Footer and group summaries, grouping by columns and the footer cells. The
// grid pack's data view computes the totals and groups; the adapter only
// maps the host's kinds onto it and draws the footer cells.

#include "gerlo/adapter/shared_look.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/cell_borders.h"
#include "platform/grid/cell_paint_content.h"
#include "platform/grid/grid_painter.h"

namespace tavlo::gerlo {

using grid::SummaryKind;

namespace {

// TxFooterKind: fkAverage 0, fkCount 1, fkMax 2, fkMin 3, fkNone 4, fkSum 5.
SummaryKind summary_kind(int kind)
{
    // Follows the host numbering listed above. 4, and any number not listed, gives None.
    switch (kind) {
    case 0:
        return SummaryKind::Average;
    case 1:
        return SummaryKind::Count;
    case 2:
        return SummaryKind::Max;
    case 3:
        return SummaryKind::Min;
    case 5:
        return SummaryKind::Sum;
    default:
        return SummaryKind::None;
    }
}

} // namespace

// Stores the adapter's own snapshot first, then calls the host's hook if one is set.
void TTavloAdapter::store_snapshot()
{
    StoreSnapshot();
    if (m_snapshot_store)
        m_snapshot_store();
}

// Unlike set_sub_summary, this stores the snapshot even when there is no view or the index is out
// of range.
void TTavloAdapter::set_summary(int item_index, int kind, const std::string& format, bool footer_visible)
{
    if (m_view && item_index >= 0 && item_index < m_view->column_count()) {
        m_view->column(item_index).set_footer_summary(summary_kind(kind), format);
        grid::ViewDisplayOptions display = m_view->display_options();
        display.footer = footer_visible;
        m_view->set_display_options(display);
    }
    store_snapshot();
}

void TTavloAdapter::set_sub_summary(int item_index, int kind, const std::string& format, bool footer_visible)
{
    if (!m_view || item_index < 0 || item_index >= m_view->column_count())
        return;
    m_view->column(item_index).set_group_footer_summary(summary_kind(kind), format);
    grid::ViewDisplayOptions display = m_view->display_options();
    // With footer_visible true, group footers show always; with it false, they show only while a
    // group is expanded.
    display.group_footers
        = footer_visible ? grid::GroupFooterMode::Always : grid::GroupFooterMode::WhenExpanded;
    m_view->set_display_options(display);
}

// The snapshot is stored on every path. That includes a throw from the column lookup, which is
// rethrown after storing. Group index 0 puts the column first among the grouping columns, and the
// csGroup tag marks it for sub_summary_cancel.
void TTavloAdapter::add_group_item(int item_index)
{
    if (!m_view) {
        store_snapshot();
        return;
    }
    try {
        grid::BandedColumn& column = m_view->column(item_index);
        column.set_group_index(0);
        column.set_tag(column.tag() | csGroup);
    } catch (...) {
        store_snapshot();
        throw;
    }
    store_snapshot();
}

// Ungroups only columns tagged csGroup; a column grouped without the tag stays grouped. The
// changes are bracketed by the view's update so they apply together.
void TTavloAdapter::sub_summary_cancel()
{
    if (!m_view)
        return;
    m_view->begin_update();
    for (int i = 0; i < m_view->column_count(); ++i) {
        grid::BandedColumn& column = m_view->column(i);
        if ((column.tag() & csGroup) == 0)
            continue;
        column.set_group_index(-1);
        column.set_tag(column.tag() & ~static_cast<std::intptr_t>(csGroup));
    }
    m_view->end_update();
}

void TTavloAdapter::group_expand()
{
    if (m_view)
        m_view->data_view().expand_all();
}

bool TTavloAdapter::footer() const
{
    return m_view && m_view->display_options().footer;
}

void TTavloAdapter::set_footer(bool visible)
{
    if (m_view) {
        grid::ViewDisplayOptions display = m_view->display_options();
        display.footer = visible;
        m_view->set_display_options(display);
    }
    store_snapshot();
}

// Returns false, leaving the cell to the grid, when there is no view or the index is out of range.
// The line colour is the shared footer_line_color unless that is 0. In that case it is the view's
// grid line colour, or the painter's default when the view's colour is clDefault.
bool TTavloAdapter::draw_footer_cell(ui::Canvas& canvas, grid::GridPainter& painter, int item_index,
    const ui::Rect& bounds, grid::CellPaintContent& content)
{
    if (!m_view || item_index < 0 || item_index >= m_view->column_count())
        return false;
    canvas.fill_rect(bounds, content.style.color);
    ui::Colour line = shared_look().footer_line_color;
    if (line == 0) {
        line = m_view->display_options().grid_line_color;
        if (line == ui::clDefault)
            line = painter.default_grid_line_color();
    }
    const ui::Rect& b = bounds;
    // Each border bit draws a one-pixel line just inside the bounds on its edge.
    if (content.borders & grid::bdLeft)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.left + 1, b.bottom }, line);
    if (content.borders & grid::bdTop)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.right, b.top + 1 }, line);
    if (content.borders & grid::bdRight)
        canvas.fill_rect(ui::Rect { b.right - 1, b.top, b.right, b.bottom }, line);
    if (content.borders & grid::bdBottom)
        canvas.fill_rect(ui::Rect { b.left, b.bottom - 1, b.right, b.bottom }, line);
    // The text is inset 3 pixels horizontally and 2 vertically. It is top-aligned and uses the
    // column's footer alignment horizontally.
    const ui::Rect text = b.inflated(-3, -2);
    painter.draw_text(canvas, text, content.text, content.style,
        m_view->column(item_index).footer_align_horz(), grid::AlignVert::Top);
    return true;
}

} // namespace tavlo::gerlo
