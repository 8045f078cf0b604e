/*
 * Creates a grid in the window with its own adapter; copy_from then replaces its view with a copy
 * of the control's view and turns off every way of changing it. Each option group is read into a
 * struct, changed and written back whole. The copy and the read-only settings are applied together
 * between begin_update and end_update.
 */
#include "gerlo/dialogs/preview_grid.h"

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/control.h"

namespace tavlo::gerlo {

namespace {

grid::GridControl& add_grid(ui::Control& parent, const ui::Rect& bounds)
{
    auto& grid = parent.add<grid::GridControl>();
    grid.set_name("cxGridPreview");
    grid.set_bounds(bounds.left, bounds.top, bounds.width(), bounds.height());
    return grid;
}

void make_read_only(grid::BandedTableView& view, PreviewGrid::Headers band_headers)
{
    view.data_view().set_always_expanded(true);
    grid::ViewEditingOptions editing = view.editing_options();
    editing.editing = false;
    editing.inserting = false;
    editing.deleting = false;
    editing.immediate_editor = false;
    view.set_editing_options(editing);
    grid::ViewBehaviorOptions behavior = view.behavior_options();
    behavior.header_filter_buttons = false;
    behavior.column_moving = false;
    view.set_behavior_options(behavior);
    grid::ViewDisplayOptions display = view.display_options();
    display.group_by_box = false;
    if (band_headers == PreviewGrid::Headers::hidden) {
        display.band_headers = false;
        // Once band headers are hidden, a header height of 1 is replaced by 23; any other height
        // is kept.
        if (display.header_height == 1)
            display.header_height = 23;
    }
    view.set_display_options(display);
    grid::ViewSelectionOptions selection = view.selection_options();
    selection.invert_select = false;
    view.set_selection_options(selection);
    // Options are cleared on each column after the copy, because the copied columns carry the
    // control's own options.
    for (int i = 0; i < view.column_count(); ++i) {
        grid::BandedColumn& column = view.column(i);
        grid::ColumnOptions options = column.options();
        options.editing = false;
        options.filtering = false;
        options.sorting = false;
        options.moving = false;
        options.grouping = false;
        column.set_options(options);
    }
    for (int i = 0; i < view.band_count(); ++i)
        view.band(i).set_moving(false);
}

} // namespace

PreviewGrid::PreviewGrid(ui::Control& parent, const ui::Rect& bounds)
    : m_grid(add_grid(parent, bounds))
    , m_adapter(std::make_unique<TTavloAdapter>())
{
    // The adapter is attached before any view exists, so view() stays null until copy_from.
    m_adapter->AttachGrid(&m_grid);
}

PreviewGrid::~PreviewGrid() = default;

grid::BandedTableView* PreviewGrid::view() const
{
    return m_grid.view();
}

void PreviewGrid::copy_from(const TTavloAdapter& source, Headers band_headers)
{
    const grid::BandedTableView* from = source.view();
    if (!from)
        return;
    AdapterSettings& settings = m_adapter->settings();
    // Only these three settings are copied; the preview adapter's other settings keep their
    // current values.
    settings.indicator_shows_sequence = source.settings().indicator_shows_sequence;
    settings.first_sequence_number = source.settings().first_sequence_number;
    settings.default_path = source.settings().default_path;
    // create_view gives the grid a new view, so the adapter is attached again after it.
    grid::BandedTableView& view = m_grid.create_view();
    m_adapter->AttachGrid(&m_grid);
    view.begin_update();
    view.assign(*from, true);
    make_read_only(view, band_headers);
    view.end_update();
}

} // namespace tavlo::gerlo
