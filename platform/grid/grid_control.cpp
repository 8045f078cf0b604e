/*
 * Attaches the grid control to a view, lays it out lazily and paints it. The control owns a
 * BandedTableView and listens to it and to its DataView. Any change notice, resize or font change
 * marks the cached GridViewInfo stale, and ensure_info rebuilds it on the next query or paint. The
 * rebuild uses the control's rectangle, horizontal offset and style fonts, then writes the rows in
 * view and the top row back to the data view. report_changes and set_top_row compare the view's
 * focus and top row with the last values reported and raise the events only when they moved.
 */
#include "platform/grid/grid_control.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_inplace_edit.h"
#include "platform/ui/canvas.h"

namespace tavlo::grid {

GridControl::GridControl()
    : m_painter(std::make_unique<GridPainter>())
{
    set_color(ui::clWindow);
    set_tab_stop(true);
}

GridControl::~GridControl()
{
    // Set before the editor goes, so that report_changes ignores any notice the editor's removal
    // causes.
    m_destroying = true;
    // The editor calls back into the grid while it goes; let it go first.
    if (GridInplaceEdit* editor = m_edit.take_editor())
        release(*editor).reset();
    detach();
}

// --- view

BandedTableView& GridControl::create_view()
{
    set_view(std::make_unique<BandedTableView>());
    return *m_view;
}

void GridControl::set_view(std::unique_ptr<BandedTableView> view)
{
    // An open editor belongs to a cell of the old view, so its text is dropped rather than posted.
    if (m_edit.active())
        cancel_editor();
    detach();
    attach(std::move(view));
}

void GridControl::attach(std::unique_ptr<BandedTableView> view)
{
    m_view = std::move(view);
    // The horizontal offset and the Shift anchor refer to the old view's layout and rows, so they
    // start over.
    m_left_pos = 0;
    m_anchor_row = -1;
    m_focused_row_valid = false;
    if (m_view) {
        m_view->add_listener(*this);
        m_view->data_view().add_listener(*this);
        // The layout input is bound to one view and is recreated with it.
        m_input = std::make_unique<BandedViewInfoInput>(*m_view);
        // Treating the new view's focus as already reported keeps report_changes from raising a
        // focus event just because a view was attached.
        m_reported_record = m_view->focused_record_index();
    } else {
        m_reported_record = -1;
    }
    m_reported_top = 0;
    layout_dirty();
}

void GridControl::detach()
{
    // With no view there are no listeners to remove.
    if (!m_view)
        return;
    m_view->remove_listener(*this);
    m_view->data_view().remove_listener(*this);
    // Any header sizing or moving in progress ends before the view its columns belong to is
    // destroyed.
    m_sizing.drop();
    m_moving.cancel();
    m_input.reset();
    m_view.reset();
}

void GridControl::set_painter(std::unique_ptr<GridPainter> painter)
{
    // A null painter falls back to a fresh default one, so m_painter is never null and painter()
    // can always dereference it.
    m_painter = painter ? std::move(painter) : std::make_unique<GridPainter>();
    layout_dirty();
}

void GridControl::set_border(bool border)
{
    if (border == m_border)
        return;
    m_border = border;
    layout_dirty();
}

// --- change notices

void GridControl::view_layout_changed(BandedTableView&)
{
    // Both change notices drop the cached focused row and the layout, then raise the focus event
    // if the view's focused record moved.
    m_edit.check_cell();
    m_focused_row_valid = false;
    layout_dirty();
    report_changes();
}

void GridControl::view_changed(DataView&)
{
    m_edit.check_cell();
    m_focused_row_valid = false;
    layout_dirty();
    report_changes();
}

void GridControl::layout_dirty()
{
    // Scrolling and resizing keep the focused row (finding a focused group
    // row walks the records, so it is found again only after a change).
    m_info_valid = false;
    // The repaint this requests rebuilds the layout through ensure_info in paint.
    invalidate();
}

void GridControl::bounds_changed()
{
    layout_dirty();
}

void GridControl::font_changed()
{
    layout_dirty();
}

void GridControl::report_changes()
{
    // A handler may change the view again; the outermost pass reports last.
    if (m_reporting > 0 || m_destroying || !m_view)
        return;
    ++m_reporting;
    // Done lowers the counter on any exit from this function.
    struct Done {
        int& count;
        ~Done() { --count; }
    } done { m_reporting };
    for (int pass = 0; pass < 8; ++pass) {
        const int record = m_view->focused_record_index();
        if (record == m_reported_record)
            break;
        const int previous = m_reported_record;
        m_reported_record = record;
        // An editor open on a record that lost the focus is cancelled before the handler sees the
        // new focus.
        if (m_edit.active() && record != m_edit.record())
            cancel_editor();
        if (on_focused_record_changed)
            guard([&] { on_focused_record_changed(*this, previous, record); });
    }
}

// --- geometry

ui::Rect GridControl::grid_rect() const
{
    ui::Rect r { 0, 0, width(), height() };
    // The border takes one pixel on each side for the frame that paint draws around the whole
    // control.
    return m_border ? r.inflated(-1, -1) : r;
}

void GridControl::ensure_info()
{
    // The model's top row can be set without a notice; a layout made for
    // another top row is stale.
    if (m_info_valid && m_view && m_view->data_view().top_row() != m_info.top_row())
        m_info_valid = false;
    if (m_info_valid)
        return;
    // Marked valid before the rebuild, so a nested query during it returns at once instead of
    // recursing.
    m_info_valid = true;
    if (!m_view) {
        m_info = GridViewInfo {};
        return;
    }
    const BandedViewPaintSource::State state = paint_state();
    // The hooks are empty because only fonts are wanted here, so the user's style callbacks do not
    // run during layout.
    const BandedViewPaintSource::Hooks hooks;
    const BandedViewPaintSource styles(*m_view, *m_painter, state, hooks);
    BandedViewInfoInput::Fonts fonts;
    fonts.content = styles.view_style(PaintPart::Content).font;
    fonts.header = styles.view_style(PaintPart::Header).font;
    fonts.band_header = styles.view_style(PaintPart::BandHeader).font;
    fonts.footer = styles.view_style(PaintPart::Footer).font;
    fonts.group = styles.view_style(PaintPart::Group).font;
    m_input->build(grid_rect(), m_left_pos, fonts);
    m_info = GridViewInfo::calculate(m_input->input());
    // The layout's own offset is kept and used for the next build; it can differ from the offset
    // that was passed in.
    m_left_pos = m_info.left_pos();
    DataView& data = m_view->data_view();
    // Written back so the data view's rows in view and top row match what was laid out.
    data.set_rows_in_view(m_info.visible_row_count());
    if (data.top_row() != m_info.top_row())
        data.set_top_row(m_info.top_row());
}

const GridViewInfo& GridControl::view_info()
{
    ensure_info();
    return m_info;
}

GridHitTest GridControl::hit_test(ui::Point p)
{
    ensure_info();
    return GridHitTest::at(m_info, p);
}

int GridControl::visible_row_count()
{
    ensure_info();
    return m_info.visible_row_count();
}

int GridControl::top_row()
{
    ensure_info();
    return m_info.top_row();
}

void GridControl::set_top_row(int row)
{
    if (!m_view)
        return;
    ensure_info();
    // Clamped to the scrollable range: with max_top_row 40, a request for 50 gives 40 and a
    // request for -3 gives 0.
    const int top = std::clamp(row, 0, m_info.max_top_row());
    if (top != m_info.top_row()) {
        // The layout is rebuilt at once, so m_info.top_row() below reflects the new position.
        m_view->set_top_row_index(top);
        layout_dirty();
        ensure_info();
    }
    // Compared with the last reported top rather than the previous one, so a move made elsewhere
    // (by ensure_info, for instance) is reported on the next call.
    if (m_info.top_row() != m_reported_top) {
        m_reported_top = m_info.top_row();
        // The open editor's text is stored before the rows shift under it.
        if (m_edit.active())
            post_editor();
        if (on_top_record_changed)
            guard([&] { on_top_record_changed(*this, m_reported_top); });
    }
}

void GridControl::scroll_rows(int delta)
{
    // top_row() brings the layout up to date first. set_top_row clamps, so a delta that overshoots
    // stops at either end.
    set_top_row(top_row() + delta);
}

void GridControl::set_left_pos(int left_pos)
{
    ensure_info();
    // Clamped like the top row, for example -15 becomes 0.
    const int pos = std::clamp(left_pos, 0, m_info.max_left_pos());
    if (pos == m_left_pos)
        return;
    if (m_edit.active())
        post_editor();
    m_left_pos = pos;
    layout_dirty();
}

// --- painting

bool GridControl::grid_focused() const
{
    // While editing, the in-place editor holds the keyboard focus, so the grid still counts as
    // focused.
    return shows_focus() || (m_edit.editor() && m_edit.editor()->shows_focus());
}

BandedViewPaintSource::State GridControl::paint_state()
{
    BandedViewPaintSource::State state;
    state.base_font = font();
    state.focused = grid_focused();
    // Uses the cached row when it is valid; otherwise asks the view without caching the answer.
    // Without a view the row is -1.
    state.focused_row = m_focused_row_valid ? m_focused_row : (m_view ? m_view->focused_row_index() : -1);
    state.editing = m_edit.active();
    state.pressed_column = m_pressed_column;
    state.hot_part = m_hot_part;
    state.hot_vertical = m_hot_vertical;
    state.pressed_part = m_pressed_part;
    state.pressed_vertical = m_pressed_vertical;
    return state;
}

BandedViewPaintSource::Hooks GridControl::paint_hooks()
{
    BandedViewPaintSource::Hooks hooks;
    if (on_get_content_style) {
        // Each hook captures this and runs the user's handler through guard, so the hooks are
        // valid only while the control exists.
        hooks.content_style = [this](int record, int item, PaintStyle& style) {
            guard([&] { on_get_content_style(*this, record, item, style); });
        };
    }
    if (on_get_header_style) {
        hooks.header_style = [this](int item, PaintStyle& style) {
            guard([&] { on_get_header_style(*this, item, style); });
        };
    }
    if (on_custom_draw_indicator_cell) {
        hooks.indicator_cell = [this](ui::Canvas& canvas, GridPainter& painter, const RowViewInfo* row,
                                   const ui::Rect& bounds, PaintStyle& style) {
            // done starts false, so a handler that throws or leaves the flag alone lets the grid
            // draw the cell itself.
            bool done = false;
            guard([&] { on_custom_draw_indicator_cell(*this, canvas, painter, row, bounds, style, done); });
            return done;
        };
    }
    if (on_custom_draw_footer_cell) {
        hooks.footer_cell = [this](ui::Canvas& canvas, GridPainter& painter, const ColumnViewInfo& column,
                                const ui::Rect& bounds, CellPaintContent& content) {
            bool done = false;
            guard([&] {
                on_custom_draw_footer_cell(*this, canvas, painter, column.column, bounds, content, done);
            });
            return done;
        };
    }
    return hooks;
}

void GridControl::paint(ui::Canvas& canvas)
{
    const ui::Rect whole { 0, 0, width(), height() };
    // The frame is drawn on the whole control before the content is clipped to the inner
    // rectangle, so the content cannot paint over it.
    if (m_border)
        canvas.frame_rect(whole, GridPainter::header_border);
    if (!m_view) {
        canvas.fill_rect(grid_rect(), m_painter->default_style(PaintPart::Background).color);
        return;
    }
    ensure_info();
    // Painting fills the focused-row cache, so later paints and focused_row() reuse it until a
    // change notice clears it.
    if (!m_focused_row_valid) {
        m_focused_row = m_view->focused_row_index();
        m_focused_row_valid = true;
    }
    const BandedViewPaintSource::State state = paint_state();
    const BandedViewPaintSource::Hooks hooks = paint_hooks();
    BandedViewPaintSource source(*m_view, *m_painter, state, hooks);
    canvas.save();
    canvas.clip(grid_rect());
    m_painter->paint(canvas, m_info, source);
    // The drop marker is drawn after the content, so it shows on top of the cells, inside the same
    // clip.
    if (m_moving.dragging())
        m_painter->draw_drop_marker(canvas, m_moving.marker());
    canvas.restore();
}

} // namespace tavlo::grid
