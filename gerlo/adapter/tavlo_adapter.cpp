/*
 * Binds the adapter to a grid control and its banded view, configures the view and routes the
 * control's clicks, mouse-downs and scrolling to the adapter's handlers and the host's callbacks.
 * AttachGrid comes before SetupView, which resets per-column data, record colours and the
 * checked-record cursor, installs the painter and joins the shared look. The destructor reverses
 * this: weak handles expire first, the control's event hooks are cleared and the grid leaves the
 * shared look before the view's columns go. Header clicks select and focus a column and step its
 * sorting, with a one-column band header acting for its column.
 */
#include "gerlo/adapter/tavlo_adapter.h"

#include "gerlo/adapter/shared_look.h"
#include "gerlo/adapter/tqn_vadidoza_painter.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_hit_test.h"

namespace tavlo::gerlo {

using grid::Band;
using grid::BandedColumn;
using grid::SortOrder;

TTavloAdapter::TTavloAdapter() = default;

TTavloAdapter::~TTavloAdapter()
{
    // Reset first, so holders of weak_handle() see the adapter expired before any teardown.
    m_handle.reset();
    if (m_grid) {
        // Cleared so the control cannot call back through a lambda that captured this adapter.
        m_grid->on_get_header_style = nullptr;
        m_grid->on_cell_click = nullptr;
        m_grid->on_cell_dbl_click = nullptr;
        m_grid->on_mouse_down = nullptr;
        m_grid->on_top_record_changed = nullptr;
        m_grid->on_edit_value_changed = nullptr;
        m_grid->on_focused_record_changed = nullptr;
        m_grid->on_get_content_style = nullptr;
        m_grid->on_custom_draw_indicator_cell = nullptr;
        m_grid->on_custom_draw_footer_cell = nullptr;
        leave_shared_look(*m_grid);
    }
    if (m_view)
        m_view->clear_columns();
}

void TTavloAdapter::AttachGrid(grid::GridControl* grid)
{
    m_grid = grid;
    // A null grid clears the view as well.
    m_view = grid ? grid->view() : nullptr;
}

void TTavloAdapter::SetupView()
{
    if (!m_grid)
        return;
    // FIXME: the filtered header style arrives with the search work. The
    // view's style sheet and the columns' own styles are the style
    // repository.
    m_grid->set_painter(std::make_unique<TqnVadidozaPainter>());
    // Joining makes later changes to the shared look repaint this grid.
    join_shared_look(*m_grid);
    m_grid->set_border(false);
    m_checked_record_cursor = -1;
    m_column_data.clear();
    m_record_styles.clear();
    // A view found by AttachGrid is kept; only a grid without one gets a new view.
    if (!m_view)
        m_view = &m_grid->create_view();

    grid::BandedTableView& view = *m_view;
    grid::ViewEditingOptions editing = view.editing_options();
    editing.inserting = false;
    editing.deleting = false;
    view.set_editing_options(editing);
    grid::ViewSelectionOptions selection = view.selection_options();
    selection.invert_select = false;
    view.set_selection_options(selection);
    grid::ViewBehaviorOptions behavior = view.behavior_options();
    behavior.header_filter_buttons = false;
    behavior.focus_cell_on_tab = true;
    behavior.focus_cell_on_cycle = true;
    view.set_behavior_options(behavior);
    grid::ViewDisplayOptions display = view.display_options();
    display.group_by_box = false;
    display.band_headers = false;
    display.column_auto_width = true;
    display.cell_text_max_line_count = 1;
    display.fixed_band_separator_width = 1;
    display.filter_box = grid::FilterBoxVisibility::Never;
    view.set_display_options(display);

    hook_events();
    hook_look_events();
    view.add_band();

    m_settings.detailed_view = true;
    m_update_lock_count = 0;
    m_selection_overrides_content = true;
}

void TTavloAdapter::hook_events()
{
    hook_search_events();
    m_grid->on_cell_click = [this](grid::GridControl&, const grid::GridCellEvent& event, bool& handled) {
        cell_click(event.item_index, event.button == ui::MouseButton::left, handled);
    };
    m_grid->on_cell_dbl_click
        = [this](grid::GridControl&, const grid::GridCellEvent&, bool& handled) { cell_dbl_click(handled); };
    m_grid->on_mouse_down = [this](ui::Control&, ui::MouseButton, ui::ShiftState shift, int x, int y) {
        header_mouse_down(x, y, (shift & ui::ssCtrl) != 0);
    };
    m_grid->on_top_record_changed = [this](grid::GridControl&, int) { top_record_changed(); };
}

void TTavloAdapter::cell_click(int item_index, bool left_button, bool& handled)
{
    // Only left clicks reach the host callback; handled reports whatever m_changed holds once the
    // callback returns.
    if (!left_button || !m_cell_click || !m_view)
        return;
    m_changed = false;
    m_cell_click(m_view->focused_record_index(), item_index);
    handled = m_changed;
}

void TTavloAdapter::cell_dbl_click(bool& handled)
{
    if (!m_view)
        return;
    m_changed = false;
    if (m_cell_dbl_click) {
        const BandedColumn* focused = m_view->focused_column();
        // The host receives the column's visible position, not its item index, and -1 when no
        // column has the focus.
        const int position = focused ? m_view->visible_column_position(*focused) : -1;
        m_cell_dbl_click(*m_view, m_view->focused_record_index(), position);
    }
    handled = m_changed;
}

void TTavloAdapter::top_record_changed()
{
    if (!m_view || !m_grid)
        return;
    const int records = m_view->data().record_count();
    const int last_in_view = m_view->top_row_index() + m_grid->visible_row_count();
    // Asks for the next page only when the last visible row lands exactly on the record count and
    // that count is still below next_page_limit. Example: top row 90, 10 visible rows, 100
    // records, limit 500 calls m_next_page(100).
    if (last_in_view < m_settings.next_page_limit && last_in_view == records && m_next_page)
        m_next_page(records);
}

void TTavloAdapter::header_mouse_down(int x, int y, bool ctrl)
{
    if (!m_view || !m_grid)
        return;
    const grid::GridHitTest hit = m_grid->hit_test(ui::Point { x, y });
    BandedColumn* target = nullptr;
    Band* band = nullptr;
    if (hit.kind == grid::GridHitKind::ColumnHeader && hit.column >= 0) {
        target = &m_view->column(hit.column);
    } else if (hit.kind == grid::GridHitKind::BandHeader && hit.band >= 0) {
        band = &m_view->band(hit.band);
        const std::vector<BandedColumn*> columns = m_view->band_columns(*band);
        // A band header acts for a column only when its band holds exactly one column; otherwise
        // the click is ignored.
        if (columns.size() != 1)
            return;
        target = columns.front();
    } else {
        return;
    }
    const int item = target->item_index();
    // The update is ended on every path, including an exception, which is then rethrown.
    m_view->begin_update();
    try {
        if (!ctrl)
            m_view->clear_column_selection();
        m_view->select_column(item);
        m_view->set_focused_item_index(item);
        if (!band)
            header_box_click(*target, hit, x, y);
        TCheckColumnData* data = column_data(item);
        // A pending header toggle switches sorting off once and clears itself.
        if (data && data->header_toggled) {
            grid::ColumnOptions options = target->options();
            options.sorting = false;
            target->set_options(options);
            data->header_toggled = false;
        }
        // A column without a data record is treated as sortable.
        if (!data || data->sortable) {
            grid::ColumnOptions options = target->options();
            if (!band) {
                // Column header: a descending column goes back to unsorted with sorting off; any
                // other order only makes sure sorting is on.
                if (target->sort_order() == SortOrder::Descending) {
                    target->set_sort_order(SortOrder::None);
                    options.sorting = false;
                } else if (!options.sorting) {
                    options.sorting = true;
                }
                target->set_options(options);
            } else if (options.sorting) {
                // Band header: the order steps None, Ascending, Descending and back to None, and
                // the band caption shows an up or down triangle after the column caption.
                switch (target->sort_order()) {
                case SortOrder::None:
                    target->set_sort_order(SortOrder::Ascending);
                    band->set_caption(target->caption() + " \u25B2");
                    break;
                case SortOrder::Ascending:
                    target->set_sort_order(SortOrder::Descending);
                    band->set_caption(target->caption() + " \u25BC");
                    break;
                case SortOrder::Descending:
                    target->set_sort_order(SortOrder::None);
                    band->set_caption(target->caption());
                    break;
                }
            }
        }
    } catch (...) {
        m_view->end_update();
        throw;
    }
    m_view->end_update();
}

} // namespace tavlo::gerlo
