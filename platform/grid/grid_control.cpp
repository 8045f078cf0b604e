#include "platform/grid/grid_control.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_inplace_edit.h"
#include "platform/grid/grid_navigation.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"

namespace tavlo::grid {

namespace {

// Lines one wheel notch scrolls, as the desktop's default.
constexpr int wheel_lines = 3;
constexpr int wheel_delta = 120;
// Pixels one arrow click scrolls sideways.
constexpr int horizontal_line = 20;

} // namespace

GridControl::GridControl()
    : m_painter(std::make_unique<GridPainter>())
{
    set_color(ui::clWindow);
    set_tab_stop(true);
}

GridControl::~GridControl()
{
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
    if (m_edit.active())
        cancel_editor();
    detach();
    attach(std::move(view));
}

void GridControl::attach(std::unique_ptr<BandedTableView> view)
{
    m_view = std::move(view);
    m_left_pos = 0;
    m_anchor_row = -1;
    m_focused_row_valid = false;
    if (m_view) {
        m_view->add_listener(*this);
        m_view->data_view().add_listener(*this);
        m_input = std::make_unique<BandedViewInfoInput>(*m_view);
        m_reported_record = m_view->focused_record_index();
    } else {
        m_reported_record = -1;
    }
    m_reported_top = 0;
    layout_dirty();
}

void GridControl::detach()
{
    if (!m_view)
        return;
    m_view->remove_listener(*this);
    m_view->data_view().remove_listener(*this);
    m_sizing.drop();
    m_moving.cancel();
    m_input.reset();
    m_view.reset();
}

void GridControl::set_painter(std::unique_ptr<GridPainter> painter)
{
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
    m_info_valid = true;
    if (!m_view) {
        m_info = GridViewInfo {};
        return;
    }
    const BandedViewPaintSource::State state = paint_state();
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
    m_left_pos = m_info.left_pos();
    DataView& data = m_view->data_view();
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
    const int top = std::clamp(row, 0, m_info.max_top_row());
    if (top != m_info.top_row()) {
        m_view->set_top_row_index(top);
        layout_dirty();
        ensure_info();
    }
    if (m_info.top_row() != m_reported_top) {
        m_reported_top = m_info.top_row();
        if (m_edit.active())
            post_editor();
        if (on_top_record_changed)
            guard([&] { on_top_record_changed(*this, m_reported_top); });
    }
}

void GridControl::scroll_rows(int delta)
{
    set_top_row(top_row() + delta);
}

void GridControl::set_left_pos(int left_pos)
{
    ensure_info();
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
    return shows_focus() || (m_edit.editor() && m_edit.editor()->shows_focus());
}

BandedViewPaintSource::State GridControl::paint_state()
{
    BandedViewPaintSource::State state;
    state.base_font = font();
    state.focused = grid_focused();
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
    if (m_border)
        canvas.frame_rect(whole, GridPainter::header_border);
    if (!m_view) {
        canvas.fill_rect(grid_rect(), m_painter->default_style(PaintPart::Background).color);
        return;
    }
    ensure_info();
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
    if (m_moving.dragging())
        m_painter->draw_drop_marker(canvas, m_moving.marker());
    canvas.restore();
}

// --- focus and selection

int GridControl::focused_row()
{
    if (!m_view)
        return -1;
    if (!m_focused_row_valid) {
        m_focused_row = m_view->focused_row_index();
        m_focused_row_valid = true;
    }
    return m_focused_row;
}

void GridControl::make_row_visible(int row)
{
    ensure_info();
    if (row < m_info.top_row())
        set_top_row(row);
    else if (row > m_info.last_visible_row())
        set_top_row(m_info.top_row_for_bottom(*m_input->input().rows, row));
}

void GridControl::select_for_focus(int row, ui::ShiftState shift)
{
    DataView& data = m_view->data_view();
    const DataRow r = data.row(row);
    const bool multi = m_view->selection_options().multi_select;
    if (multi && (shift & ui::ssCtrl)) {
        if (!r.is_group)
            m_view->select_record(r.record, !m_view->is_record_selected(r.record));
        m_anchor_row = row;
        return;
    }
    m_view->clear_record_selection();
    if (multi && (shift & ui::ssShift) && m_anchor_row >= 0 && m_anchor_row < data.row_count()) {
        const int from = std::min(m_anchor_row, row);
        const int to = std::max(m_anchor_row, row);
        for (int i = from; i <= to; ++i) {
            const DataRow each = data.row(i);
            if (!each.is_group)
                m_view->select_record(each.record);
        }
        return;
    }
    if (!r.is_group)
        m_view->select_record(r.record);
    m_anchor_row = row;
}

void GridControl::focus_row(int row, ui::ShiftState shift)
{
    if (!m_view)
        return;
    DataView& data = m_view->data_view();
    const int count = data.row_count();
    if (count == 0)
        return;
    row = std::clamp(row, 0, count - 1);
    if (m_edit.active() && row != focused_row() && !post_editor())
        return;
    m_view->begin_update();
    m_view->set_focused_row_index(row);
    select_for_focus(row, shift);
    m_view->end_update();
    m_focused_row = row;
    m_focused_row_valid = true;
    make_row_visible(row);
    report_changes();
    invalidate();
}

void GridControl::focus_visible_column(int position)
{
    if (!m_view)
        return;
    ensure_info();
    const ColumnViewInfo* column = m_info.visible_column(position);
    if (m_edit.active() && (!column || column->column != m_edit.item()) && !post_editor())
        return;
    m_view->set_focused_item_index(column ? column->column : -1);
    if (!column)
        return;
    // Scroll a column of the scrolling bands into view.
    const ui::Rect& area = m_info.scroll_area();
    if (column->fixed == BandFixedKind::None) {
        if (column->left < area.left)
            set_left_pos(m_left_pos - (area.left - column->left));
        else if (column->right > area.right)
            set_left_pos(m_left_pos + std::min(column->right - area.right, column->left - area.left));
    }
}

KeyPosition GridControl::key_position()
{
    ensure_info();
    KeyPosition at;
    const DataView& data = m_view->data_view();
    at.row = focused_row();
    const ColumnViewInfo* column = m_info.column_info(m_view->focused_item_index());
    at.column = column ? column->visible_index : -1;
    at.row_count = data.row_count();
    at.column_count = static_cast<int>(m_info.columns().size());
    at.visible_rows = m_info.visible_row_count();
    at.on_group = at.row >= 0 && at.row < at.row_count && data.row(at.row).is_group;
    at.expanded = at.on_group && data.is_expanded(at.row);
    at.cell_select = m_view->selection_options().cell_select;
    at.focus_cell_on_tab = m_view->behavior_options().focus_cell_on_tab;
    at.focus_cell_on_cycle = m_view->behavior_options().focus_cell_on_cycle;
    at.go_to_next_cell_on_enter = m_view->behavior_options().go_to_next_cell_on_enter;
    return at;
}

void GridControl::apply_move(const KeyMove& move, const KeyPosition& at)
{
    if (move.row != KeyMove::keep)
        focus_row(move.row, move.row_shift);
    if (move.column != KeyMove::keep)
        focus_visible_column(move.column);
    if (move.toggle_expanded)
        toggle_expanded(at.row);
    if (move.show_editor)
        show_editor();
}

void GridControl::move_focus_column(int delta, bool cycle)
{
    const KeyPosition at = key_position();
    apply_move(move_column(at, delta, cycle), at);
}

void GridControl::toggle_expanded(int row)
{
    if (!m_view)
        return;
    DataView& data = m_view->data_view();
    if (row < 0 || row >= data.row_count() || !data.row(row).is_group)
        return;
    if (m_edit.active() && !post_editor())
        return;
    data.set_expanded(row, !data.is_expanded(row));
}

// --- editing

bool GridControl::can_edit(int item_index) const
{
    return m_edit.can_edit(item_index);
}

bool GridControl::show_editor(std::string_view initial_text, bool replace)
{
    return m_edit.show(initial_text, replace);
}

bool GridControl::post_editor()
{
    return m_edit.post();
}

void GridControl::cancel_editor()
{
    m_edit.cancel();
}

void GridControl::toggle_check(int record_index, int item_index)
{
    const BandedColumn& column = m_view->column(item_index);
    const EditProperties* props = column.properties();
    if (!props)
        return;
    const std::optional<Value> next = props->toggled(m_view->data().value(record_index, item_index));
    if (!next)
        return;
    m_view->data().set_value(record_index, item_index, *next);
    if (on_edit_value_changed)
        guard([&] { on_edit_value_changed(*this, record_index, item_index); });
}

// --- clicks

void GridControl::header_click(int item_index, ui::ShiftState shift)
{
    bool handled = false;
    if (on_header_click)
        guard([&] { on_header_click(*this, item_index, shift, handled); });
    if (handled || !m_view || item_index < 0 || item_index >= m_view->column_count())
        return;
    BandedColumn& column = m_view->column(item_index);
    if (!column.options().sorting)
        return;
    if (m_edit.active() && !post_editor())
        return;
    m_view->begin_update();
    if (shift & ui::ssCtrl) {
        column.set_sort_order(SortOrder::None);
    } else {
        const SortOrder next
            = column.sort_order() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
        // A plain click sorts by this column alone; Shift adds it to the others.
        if (!(shift & ui::ssShift)) {
            for (int i = 0; i < m_view->column_count(); ++i) {
                BandedColumn& other = m_view->column(i);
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
    if (handled || !m_view || button != ui::MouseButton::left)
        return;
    if (open_link(hit.record, hit.column, true))
        return;
    if (hit.record < 0 || hit.record >= m_view->data().record_count() || !can_edit(hit.column))
        return;
    const BandedColumn& column = m_view->column(hit.column);
    const EditProperties* props = column.properties();
    if (props && props->kind() == EditorKind::CheckBox) {
        if (hit.on_check_box)
            toggle_check(hit.record, hit.column);
        return;
    }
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
        m_thumb_grab = hit.vertical ? p.y - bar.thumb.top : p.x - bar.thumb.left;
        break;
    case ScrollBarPart::None:
        break;
    }
    invalidate();
}

// --- sizing

int GridControl::fit_width(int item_index)
{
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
    for (const RowViewInfo& row : m_info.rows()) {
        if (row.kind != RowViewKind::Data || row.record < 0)
            continue;
        const int cell = check_box ? GridViewInfo::check_box_size
                                   : fonts.text_extent(content, column.display_text(row.record)).width;
        width = std::max(width, cell + 6);
    }
    return width;
}

bool GridControl::best_fit(int item_index)
{
    if (!m_view || item_index < 0 || item_index >= m_view->column_count())
        return false;
    const int width = fit_width(item_index);
    const ColumnViewInfo* column = m_info.column_info(item_index);
    if (!column || !column->sizable)
        return false;
    // Through the drag's rules, so minimums and neighbours hold alike.
    GridHitTest edge;
    edge.kind = GridHitKind::ColumnHeaderEdge;
    edge.column = item_index;
    const int left = column->left;
    if (!m_sizing.begin(*m_view, m_info, edge, column->right))
        return false;
    m_sizing.move(left + width);
    m_sizing.end();
    return true;
}

// --- mouse

void GridControl::mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    // The owner looks first (header check boxes, its own sort cycle).
    ui::Control::mouse_down(button, shift, p);
    if (shift & ui::ssDouble) {
        // dbl_click() has answered this press; its release is no click.
        m_down_hit = GridHitTest {};
        return;
    }
    if (!m_view)
        return;
    GridHitTest hit = hit_test(p);
    const bool on_edited_cell = m_edit.active() && hit.kind == GridHitKind::DataCell
        && hit.record == m_edit.record() && hit.column == m_edit.item();
    if (m_edit.active() && !on_edited_cell && hit.kind != GridHitKind::ScrollBar && !post_editor())
        return;
    hit = hit_test(p);
    m_down_hit = hit;
    m_down_on_focused_cell = hit.kind == GridHitKind::DataCell && hit.row == focused_row()
        && hit.column == m_view->focused_item_index();
    switch (hit.kind) {
    case GridHitKind::ScrollBar:
        if (button == ui::MouseButton::left)
            scroll_bar_press(hit, p);
        break;
    case GridHitKind::ColumnHeaderEdge:
    case GridHitKind::BandHeaderEdge:
        if (button == ui::MouseButton::left)
            m_sizing.begin(*m_view, m_info, hit, p.x);
        break;
    case GridHitKind::ColumnHeader:
        if (button == ui::MouseButton::left) {
            m_pressed_column = hit.column;
            m_moving.press(*m_view, m_info, hit, p);
            invalidate();
        }
        break;
    case GridHitKind::GroupRow:
        if (button == ui::MouseButton::left && hit.on_expand_button) {
            focus_row(hit.row);
            toggle_expanded(hit.row);
        } else {
            focus_row(hit.row, button == ui::MouseButton::left ? shift : 0);
        }
        break;
    case GridHitKind::DataCell:
        if (button == ui::MouseButton::right && m_view->is_record_selected(hit.record)) {
            // A right click keeps a multiple selection for a context menu.
            m_view->set_focused_row_index(hit.row);
        } else {
            focus_row(hit.row, button == ui::MouseButton::left ? shift : 0);
        }
        if (m_view->column_count() > hit.column && m_view->column(hit.column).options().focusing) {
            ensure_info();
            if (const ColumnViewInfo* column = m_info.column_info(hit.column))
                focus_visible_column(column->visible_index);
        }
        break;
    case GridHitKind::IndicatorCell:
        focus_row(hit.row, shift);
        break;
    default:
        break;
    }
}

void GridControl::mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_up(button, shift, p);
    if (m_sizing.active()) {
        // A drag is no click: nothing sorts.
        if (button == ui::MouseButton::left)
            m_sizing.end();
        if (m_view)
            update_cursor(hit_test(p));
        return;
    }
    if (m_moving.armed() && button == ui::MouseButton::left && m_view && m_moving.release(*m_view)) {
        // A drag is no click: nothing sorts.
        m_pressed_column = -1;
        invalidate();
        return;
    }
    const bool was_pressed = m_pressed_part != ScrollBarPart::None || m_pressed_column >= 0;
    m_thumb_drag = false;
    m_pressed_part = ScrollBarPart::None;
    const int pressed_column = m_pressed_column;
    m_pressed_column = -1;
    if (was_pressed)
        invalidate();
    if (!m_view || button != ui::MouseButton::left)
        return;
    const GridHitTest hit = hit_test(p);
    if (hit.kind == GridHitKind::ColumnHeader && hit.column == pressed_column) {
        header_click(hit.column, shift);
    } else if (hit.kind == GridHitKind::DataCell && m_down_hit.kind == GridHitKind::DataCell
        && hit.record == m_down_hit.record && hit.column == m_down_hit.column) {
        cell_click(hit, button, shift);
    }
}

void GridControl::capture_lost()
{
    m_sizing.cancel();
    m_moving.cancel();
    set_cursor(ui::Cursor::standard);
    const bool was_pressed = m_pressed_part != ScrollBarPart::None || m_pressed_column >= 0;
    m_thumb_drag = false;
    m_pressed_part = ScrollBarPart::None;
    m_pressed_column = -1;
    m_down_hit = GridHitTest {};
    if (was_pressed)
        invalidate();
}

void GridControl::mouse_move(ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_move(shift, p);
    if (!m_view)
        return;
    ensure_info();
    if (m_thumb_drag) {
        const ScrollBarViewInfo& bar
            = m_thumb_vertical ? m_info.vertical_scroll_bar() : m_info.horizontal_scroll_bar();
        const int track_start = m_thumb_vertical ? bar.line_up.bottom : bar.line_up.right;
        const int offset = (m_thumb_vertical ? p.y : p.x) - track_start - m_thumb_grab;
        const int position = bar.position_at_thumb_offset(offset);
        if (m_thumb_vertical)
            set_top_row(position);
        else
            set_left_pos(position);
        return;
    }
    if (m_sizing.active()) {
        m_sizing.move(p.x);
        return;
    }
    if (m_moving.armed()) {
        if (m_moving.move(m_info, p))
            invalidate();
        if (m_moving.dragging())
            return;
    }
    const GridHitTest hit = GridHitTest::at(m_info, p);
    update_cursor(hit);
    const ScrollBarPart hot = hit.kind == GridHitKind::ScrollBar ? hit.scroll_bar_part : ScrollBarPart::None;
    if (hot != m_hot_part || hit.vertical != m_hot_vertical) {
        m_hot_part = hot;
        m_hot_vertical = hit.vertical;
        invalidate();
    }
}

void GridControl::update_cursor(const GridHitTest& hit)
{
    const bool edge = m_sizing.active() || hit.kind == GridHitKind::ColumnHeaderEdge
        || hit.kind == GridHitKind::BandHeaderEdge;
    const ui::Cursor wanted = edge ? ui::Cursor::size_we : ui::Cursor::standard;
    if (cursor() == wanted)
        return;
    set_cursor(wanted);
}

void GridControl::mouse_leave()
{
    if (!m_sizing.active())
        set_cursor(ui::Cursor::standard);
    if (m_hot_part != ScrollBarPart::None) {
        m_hot_part = ScrollBarPart::None;
        invalidate();
    }
}

bool GridControl::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    if (ui::Control::mouse_wheel(shift, delta, p))
        return true;
    if (!m_view)
        return false;
    const int notches = delta / wheel_delta != 0 ? delta / wheel_delta : (delta > 0 ? 1 : -1);
    if (shift & ui::ssShift)
        set_left_pos(m_left_pos - notches * wheel_lines * horizontal_line);
    else
        scroll_rows(-notches * wheel_lines);
    return true;
}

void GridControl::dbl_click()
{
    ui::Control::dbl_click();
    if (!m_view)
        return;
    // The first click's press is where the double click happened.
    const GridHitTest& hit = m_down_hit;
    if (hit.kind == GridHitKind::ColumnHeaderEdge)
        best_fit(hit.column);
    else if (hit.kind == GridHitKind::DataCell)
        cell_dbl_click(hit.record, hit.column);
    else if (hit.kind == GridHitKind::GroupRow && !hit.on_expand_button)
        toggle_expanded(hit.row);
}

// --- keyboard

bool GridControl::wants_key(std::uint16_t key, ui::ShiftState) const
{
    if (key == ui::vk::escape && (m_sizing.active() || m_moving.dragging()))
        return true;
    switch (key) {
    case ui::vk::up:
    case ui::vk::down:
    case ui::vk::left:
    case ui::vk::right:
    case ui::vk::prior:
    case ui::vk::next:
    case ui::vk::home:
    case ui::vk::end:
    case ui::vk::enter:
        return true;
    case ui::vk::tab:
        return m_view && m_view->behavior_options().focus_cell_on_tab;
    default:
        return false;
    }
}

void GridControl::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    ui::Control::key_down(key, shift);
    if (key == ui::vk::escape && m_sizing.active()) {
        m_sizing.cancel();
        key = 0;
        return;
    }
    if (key == ui::vk::escape && m_moving.dragging()) {
        // The release that follows is no click either.
        m_moving.cancel();
        m_pressed_column = -1;
        invalidate();
        key = 0;
        return;
    }
    if (key == 0 || !m_view)
        return;
    const KeyPosition at = key_position();
    const KeyMove move = navigate(key, shift, at);
    if (!move.handled)
        return;
    const int before_item = m_view->focused_item_index();
    apply_move(move, at);
    // At the end of the cells Tab takes the focus out of the grid.
    if (move.leave_when_unmoved && m_view->focused_item_index() == before_item && focused_row() == at.row
        && form())
        form()->select_next(!(shift & ui::ssShift));
    key = 0;
}

void GridControl::key_press(char32_t& key)
{
    ui::Control::key_press(key);
    if (key == 0 || !m_view)
        return;
    DataView& data = m_view->data_view();
    const int row = focused_row();
    if (row < 0 || row >= data.row_count())
        return;
    if (data.row(row).is_group) {
        if ((key == U'+' && !data.is_expanded(row)) || (key == U'-' && data.is_expanded(row)))
            toggle_expanded(row);
        return;
    }
    const int item = m_view->focused_item_index();
    if (!can_edit(item))
        return;
    const BandedColumn& column = m_view->column(item);
    const EditProperties* props = column.properties();
    if (props && props->kind() == EditorKind::CheckBox) {
        if (key == U' ')
            toggle_check(data.row(row).record, item);
        return;
    }
    if (key < 32 || key == 127 || !m_edit.text_editable(column))
        return;
    if (show_editor(text::utf8_encode(key), true))
        key = 0;
}

void GridControl::focus_changed(bool gained)
{
    ui::Control::focus_changed(gained);
    invalidate();
}

} // namespace tavlo::grid
