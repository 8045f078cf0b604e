/*
 * Runs a grid's in-place text editing. show places a GridInplaceEdit over the focused cell, styled
 * like the cell's content, and records the record and item it edits. post parses the box's text
 * through the column's edit properties and stores it only if it differs from the old value. cancel
 * and close hide the box and give the focus back to the grid. m_editing stops a reopen, m_closing
 * stops a post while close moves the focus, and the counts saved at open let check_cell drop an
 * edit whose indexes may have shifted.
 */
#include "platform/grid/grid_editing.h"

#include <exception>
#include <string>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_inplace_edit.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/key.h"

namespace tavlo::grid {

namespace {

// The text an editor opens with: what the cell shows, or the plain value
// where the editor settings ask for it (amounts without their display format).
std::string edit_text(const BandedColumn& column, int record)
{
    // Only properties that do not edit the display text load the raw value; without properties the
    // display text is used.
    const EditProperties* props = column.properties();
    if (props && !props->edits_display_text())
        return column.view().data().value(record, column.item_index()).to_text();
    return column.display_text(record);
}

} // namespace

GridEditing::GridEditing(GridControl& grid)
    : m_grid(grid)
{ }

bool GridEditing::can_edit(int item_index) const
{
    // An index out of range, or a grid without a view, gives false before any column is read.
    const BandedTableView* view = m_grid.view();
    if (!view || item_index < 0 || item_index >= view->column_count())
        return false;
    const BandedColumn& column = view->column(item_index);
    const EditProperties* props = column.properties();
    // An edit needs both the view's and the column's editing options, and neither the column nor
    // its edit properties may be read-only.
    return view->editing_options().editing && column.options().editing && !column.read_only()
        && !(props && props->read_only());
}

bool GridEditing::text_editable(const BandedColumn& column) const
{
    const EditProperties* props = column.properties();
    // Columns without edit properties are always edited as text.
    return !props || props->edits_text();
}

bool GridEditing::show(std::string_view initial_text, bool replace)
{
    BandedTableView* view = m_grid.view();
    if (!view)
        return false;
    // Showing while already editing reports success and leaves the box where it is.
    if (m_editing)
        return true;
    const int row = m_grid.focused_row();
    const int item = view->focused_item_index();
    DataView& data = view->data_view();
    // Group rows, out-of-range rows and columns that cannot be edited never open the box.
    if (row < 0 || row >= data.row_count() || data.row(row).is_group || !can_edit(item))
        return false;
    const BandedColumn& column = view->column(item);
    if (!text_editable(column))
        return false;
    // The row is scrolled into view first so its row info can be found in the layout read next.
    m_grid.make_row_visible(row);
    const GridViewInfo& info = m_grid.view_info();
    const RowViewInfo* row_info = info.row_info(row);
    const ColumnViewInfo* column_info = info.column_info(item);
    if (!row_info || !column_info)
        return false;
    // The box covers only the visible part of the cell, one pixel short on the right and bottom; a
    // cell clipped away entirely opens nothing.
    ui::Rect cell = info.cell_rect(*row_info, *column_info).intersected(column_info->clip);
    cell.right -= 1;
    cell.bottom -= 1;
    if (cell.empty())
        return false;

    // The box is created once as a child of the grid and reused for later edits.
    if (!m_editor) {
        m_editor = &m_grid.add<GridInplaceEdit>(*this);
        m_editor->set_border(false);
        m_editor->set_tab_stop(false);
    }
    const int record = data.row(row).record;
    const BandedViewPaintSource::State state = m_grid.paint_state();
    const BandedViewPaintSource::Hooks hooks;
    const BandedViewPaintSource styles(*view, m_grid.painter(), state, hooks);
    // The box takes the view's content style, with the column's own content style applied over it.
    PaintStyle style = styles.view_style(PaintPart::Content);
    if (const Style* own = column.content_style())
        apply_style(*own, style);
    m_editor->set_font(style.font);
    m_editor->set_color(style.color);
    m_editor->set_bounds(cell.left, cell.top, cell.width(), cell.height());
    m_record = record;
    m_item = item;
    // These counts at open let check_cell notice records or columns added or removed.
    m_record_count = view->data().record_count();
    m_column_count = view->column_count();
    m_editing = true;
    // Focus first: taking the focus selects all, which typing must not meet.
    m_editor->show();
    m_editor->set_focus();
    // When replacing, the caret goes after the last typed character, counted in code points rather
    // than bytes, so further typing appends.
    if (replace) {
        m_editor->set_text(std::string(initial_text));
        m_editor->clear_selection();
        m_editor->set_sel_start(static_cast<int>(text::utf8_decode(initial_text).size()));
    } else {
        // Otherwise the cell's current text is loaded and selected whole.
        m_editor->set_text(edit_text(column, record));
        m_editor->select_all();
    }
    m_grid.invalidate();
    return true;
}

bool GridEditing::post()
{
    // Not editing counts as success, as does a post made during close.
    if (!m_editing || m_closing)
        return true;
    BandedTableView* view = m_grid.view();
    // If the edited record or column no longer exists the edit is dropped and reported as posted.
    if (!view || m_record >= view->data().record_count() || m_item >= view->column_count()) {
        close();
        return true;
    }
    const BandedColumn& column = view->column(m_item);
    const std::string text = m_editor->text();
    Value value;
    try {
        // Edit properties parse the text; without them empty text leaves the value default and
        // other text is converted by Value::from_text.
        if (const EditProperties* props = column.properties())
            value = props->parse_edit_text(text);
        else if (!text.empty())
            value = Value::from_text(text);
        const Value old = view->data().value(m_record, m_item);
        // The indexes are copied because close resets them to -1.
        const int record = m_record;
        const int item = m_item;
        // Closing before storing means a post reached from the change handler returns at once, as
        // editing has ended.
        close();
        // An equal value stores nothing and fires no change handler.
        if (!(old == value)) {
            view->data().set_value(record, item, value);
            if (m_grid.on_edit_value_changed)
                m_grid.guard([&] { m_grid.on_edit_value_changed(m_grid, record, item); });
        }
        return true;
    } catch (const std::exception&) {
        // The text stays for the user to correct.
        ui::Application::instance().handle_exception(std::current_exception());
        if (m_editing && m_editor && !m_grid.m_destroying)
            m_editor->set_focus();
        return false;
    }
}

void GridEditing::cancel()
{
    close();
}

void GridEditing::close()
{
    if (!m_editing)
        return;
    // m_closing stays set while the focus moves back to the grid, so editor_lost_focus does not
    // post the text being dropped.
    m_closing = true;
    m_editing = false;
    const bool had_focus = m_editor && m_editor->focused();
    if (m_editor) {
        // The focus returns to the grid only if the box held it, and not while the grid is being
        // destroyed.
        if (had_focus && !m_grid.m_destroying)
            m_grid.set_focus();
        m_editor->hide();
    }
    m_closing = false;
    m_record = -1;
    m_item = -1;
    m_grid.invalidate();
}

void GridEditing::check_cell()
{
    const BandedTableView* view = m_grid.view();
    // Any change in either count cancels, even when the edited cell itself did not move.
    if (m_editing && view
        && (view->data().record_count() != m_record_count || view->column_count() != m_column_count))
        cancel();
}

GridInplaceEdit* GridEditing::take_editor()
{
    GridInplaceEdit* editor = m_editor;
    // With m_editor null, a later show would add a new box.
    m_editor = nullptr;
    m_editing = false;
    return editor;
}

bool GridEditing::editor_key(std::uint16_t key, ui::ShiftState shift)
{
    switch (key) {
    case ui::vk::enter:
        // Enter posts and, only if that succeeded and go_to_next_cell_on_enter is set, moves one
        // column on.
        if (post() && m_grid.view() && m_grid.view()->behavior_options().go_to_next_cell_on_enter)
            m_grid.move_focus_column(1, true);
        return true;
    case ui::vk::escape:
        cancel();
        return true;
    case ui::vk::tab:
    case ui::vk::up:
    case ui::vk::down:
    case ui::vk::prior:
    case ui::vk::next: {
        // A refused post keeps the box open and swallows the key; otherwise the key is replayed on
        // the grid's key_down as navigation.
        if (!post())
            return true;
        std::uint16_t k = key;
        m_grid.key_down(k, shift);
        return true;
    }
    default:
        // Other keys stay with the box.
        return false;
    }
}

void GridEditing::editor_lost_focus()
{
    // Losing focus posts the text, except during close or while the grid is being destroyed.
    if (m_editing && !m_closing && !m_grid.m_destroying)
        post();
}

void GridEditing::editor_dbl_click()
{
    // A double click in the box counts as one on the edited cell.
    if (m_editing)
        m_grid.cell_dbl_click(m_record, m_item);
}

} // namespace tavlo::grid
