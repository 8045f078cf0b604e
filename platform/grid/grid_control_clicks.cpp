/*
 * Acts on clicks that have already been hit-tested. A header click cycles a column's sort order. A
 * cell click opens a link, toggles a check box or opens the editor. A scroll bar press scrolls by
 * a line or a page, or starts a thumb drag. Each user callback runs first and can set handled to
 * skip the default action. Fitting a column measures its caption and the texts of the rows
 * currently laid out, then applies the width through the same HeaderSizing path that a drag on the
 * header's edge uses.
 */
#include "platform/grid/grid_control.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/ui/application.h"
#include "platform/ui/font_map.h"

// The grid control: what clicks on headers, cells and scroll bars do, and fitting columns to their texts.

namespace tavlo::grid {

// --- clicks

void GridControl::header_click(int item_index, ui::ShiftState shift)
{
    bool handled = false;
    if (on_header_click)
        guard([&] { on_header_click(*this, item_index, shift, handled); });
    // The handler runs even for an out-of-range index; the bounds check comes after it.
    if (handled || !m_view || item_index < 0 || item_index >= m_view->column_count())
        return;
    BandedColumn& column = m_view->column(item_index);
    if (!column.options().sorting)
        return;
    // An open editor is posted first; if its text is refused, the sort stays as it was.
    if (m_edit.active() && !post_editor())
        return;
    m_view->begin_update();
    // Ctrl takes this column out of the sort altogether.
    if (shift & ui::ssCtrl) {
        column.set_sort_order(SortOrder::None);
    } else {
        // The cycle goes Ascending to Descending, and None or Descending to Ascending: clicks on
        // an unsorted column give ascending, then descending, then ascending again.
        const SortOrder next
            = column.sort_order() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
        // A plain click sorts by this column alone; Shift adds it to the others.
        if (!(shift & ui::ssShift)) {
            for (int i = 0; i < m_view->column_count(); ++i) {
                BandedColumn& other = m_view->column(i);
                // Grouping columns (group_index 0 or more) keep their sort order even on a plain
                // click.
                if (i != item_index && other.group_index() < 0 && other.sort_order() != SortOrder::None)
                    other.set_sort_order(SortOrder::None);
            }
        }
        column.set_sort_order(next);
    }
    m_view->end_update();
    // The focused record keeps the focus wherever the sort takes it.
    m_focused_row_valid = false;
    const int row = focused_row();
    if (row >= 0)
        make_row_visible(row);
}

void GridControl::cell_click(const GridHitTest& hit, ui::MouseButton button, ui::ShiftState shift)
{
    GridCellEvent event;
    event.record_index = hit.record;
    event.item_index = hit.column;
    event.button = button;
    event.shift = shift;
    bool handled = false;
    if (on_cell_click)
        guard([&] { on_cell_click(*this, event, handled); });
    // Only the left button goes on to links, check boxes and editing.
    if (handled || !m_view || button != ui::MouseButton::left)
        return;
    // A link cell counts as handled even when its address is empty, so it never toggles or opens
    // an editor on this click.
    if (open_link(hit.record, hit.column, true))
        return;
    // A hit with no valid record (record index below zero or past the last record), or on a column
    // that can_edit refuses, stops here.
    if (hit.record < 0 || hit.record >= m_view->data().record_count() || !can_edit(hit.column))
        return;
    const BandedColumn& column = m_view->column(hit.column);
    const EditProperties* props = column.properties();
    if (props && props->kind() == EditorKind::CheckBox) {
        // Only a click on the box itself toggles; a click elsewhere in a check box cell does
        // nothing more.
        if (hit.on_check_box)
            toggle_check(hit.record, hit.column);
        return;
    }
    // Otherwise the editor opens on the first click when immediate_editor is set, or on a press
    // that landed on the cell that already had the focus.
    if (m_view->editing_options().immediate_editor || m_down_on_focused_cell)
        show_editor();
}

void GridControl::cell_dbl_click(int record_index, int item_index)
{
    GridCellEvent event;
    event.record_index = record_index;
    event.item_index = item_index;
    bool handled = false;
    if (on_cell_dbl_click)
        guard([&] { on_cell_dbl_click(*this, event, handled); });
    // A double click opens the link only when the column's properties say its links open on a
    // double click.
    if (!handled)
        open_link(record_index, item_index, false);
}

bool GridControl::open_link(int record_index, int item_index, bool single_click)
{
    if (!m_view || record_index < 0 || record_index >= m_view->data().record_count() || item_index < 0
        || item_index >= m_view->column_count())
        return false;
    const BandedColumn& column = m_view->column(item_index);
    const EditProperties* props = column.properties();
    if (!props || !props->opens_link(single_click))
        return false;
    const std::string address = props->link_for(column.display_text(record_index));
    // An empty address opens nothing, but the function still returns true, so the click counts as
    // consumed.
    if (!address.empty())
        ui::Application::instance().open_url(address);
    return true;
}

void GridControl::scroll_bar_press(const GridHitTest& hit, ui::Point p)
{
    const ScrollBarViewInfo& bar
        = hit.vertical ? m_info.vertical_scroll_bar() : m_info.horizontal_scroll_bar();
    if (!bar.enabled)
        return;
    m_pressed_part = hit.scroll_bar_part;
    m_pressed_vertical = hit.vertical;
    // At least one row per page, even when no row is wholly shown. A horizontal page is the scroll
    // area's width less one line, but never less than one line: a 300-pixel area pages by 280
    // pixels and a 15-pixel area by 20.
    const int page_rows = std::max(1, m_info.visible_row_count());
    const int page_pixels = std::max(horizontal_line, m_info.scroll_area().width() - horizontal_line);
    switch (hit.scroll_bar_part) {
    case ScrollBarPart::LineUp:
        hit.vertical ? scroll_rows(-1) : set_left_pos(m_left_pos - horizontal_line);
        break;
    case ScrollBarPart::LineDown:
        hit.vertical ? scroll_rows(1) : set_left_pos(m_left_pos + horizontal_line);
        break;
    case ScrollBarPart::PageUp:
        hit.vertical ? scroll_rows(-page_rows) : set_left_pos(m_left_pos - page_pixels);
        break;
    case ScrollBarPart::PageDown:
        hit.vertical ? scroll_rows(page_rows) : set_left_pos(m_left_pos + page_pixels);
        break;
    case ScrollBarPart::Thumb:
        m_thumb_drag = true;
        m_thumb_vertical = hit.vertical;
        // The grab offset is the pointer's distance into the thumb: with the thumb's top at 40 and
        // a press at y 52 it is 12, which keeps the thumb under the same point while dragging.
        m_thumb_grab = hit.vertical ? p.y - bar.thumb.top : p.x - bar.thumb.left;
        break;
    case ScrollBarPart::None:
        break;
    }
    // Repaints so the pressed part shows as pressed.
    invalidate();
}

// --- sizing

int GridControl::fit_width(int item_index)
{
    // Expects a view and a valid column index; best_fit checks both before calling.
    ensure_info();
    const BandedColumn& column = m_view->column(item_index);
    const BandedViewPaintSource::State state = paint_state();
    const BandedViewPaintSource::Hooks hooks;
    const BandedViewPaintSource styles(*m_view, *m_painter, state, hooks);
    ui::FontMap& fonts = ui::FontMap::instance();
    // The header's text margins, sort arrow and glyph, as the layout puts them.
    int width = 6 + fonts.text_extent(styles.view_style(PaintPart::Header).font, column.caption()).width;
    if (column.sort_order() != SortOrder::None)
        width += 11;
    if (!column.header_glyph().empty())
        width += column.header_glyph().width() + 2;
    const EditProperties* props = column.properties();
    const bool check_box = props && props->kind() == EditorKind::CheckBox;
    const ui::Font& content = styles.view_style(PaintPart::Content).font;
    // Only rows in the current layout are measured; texts in rows scrolled out of view do not
    // count.
    for (const RowViewInfo& row : m_info.rows()) {
        if (row.kind != RowViewKind::Data || row.record < 0)
            continue;
        const int cell = check_box ? GridViewInfo::check_box_size
                                   : fonts.text_extent(content, column.display_text(row.record)).width;
        // Each cell gets the same 6-pixel margin: texts of 80 and 120 pixels with a 67-pixel
        // header give 126.
        width = std::max(width, cell + 6);
    }
    return width;
}

bool GridControl::best_fit(int item_index)
{
    if (!m_view || item_index < 0 || item_index >= m_view->column_count())
        return false;
    const int width = fit_width(item_index);
    // The column must be in the layout and marked sizable; otherwise the width is not applied.
    const ColumnViewInfo* column = m_info.column_info(item_index);
    if (!column || !column->sizable)
        return false;
    // Through the drag's rules, so minimums and neighbours hold alike.
    GridHitTest edge;
    edge.kind = GridHitKind::ColumnHeaderEdge;
    edge.column = item_index;
    const int left = column->left;
    // Starting at the column's right edge acts like a press on the header's edge. Moving to left
    // plus width sets the new right edge, so left 100 and width 126 drag it to 226, under the
    // drag's own rules.
    if (!m_sizing.begin(*m_view, m_info, edge, column->right))
        return false;
    m_sizing.move(left + width);
    m_sizing.end();
    return true;
}

} // namespace tavlo::grid
