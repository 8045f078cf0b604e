// The adapter's searching and filtering: thin calls into search_filter.h and
// record_search.h.

#include "gerlo/adapter/tavlo_adapter.h"

#include "gerlo/adapter/record_search.h"
#include "gerlo/adapter/search_filter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/paint_style.h"

namespace tavlo::gerlo {

// Installs the header-style callback that paints a filtered column's header in the colour from the
// settings. The callback checks m_view each time it paints, so it also works before a view exists
// or after the view is gone.
void TTavloAdapter::hook_search_events()
{
    m_grid->on_get_header_style = [this](grid::GridControl&, int item_index, grid::PaintStyle& style) {
        if (m_view)
            style_filtered_header(*m_view, item_index, style, m_settings.filtered_header_color);
    };
}

void TTavloAdapter::AddContainsFilter(const std::string& pattern)
{
    if (m_view)
        add_contains_filter(*m_view, pattern);
}

void TTavloAdapter::AddRangeFilter(const std::string& lower, const std::string& upper)
{
    if (m_view)
        add_range_filter(*m_view, lower, upper);
}

void TTavloAdapter::ClearSearchFilters()
{
    if (!m_view)
        return;
    clear_search_filters(*m_view);
    // The header colours follow the tags, which the view does not watch.
    if (m_grid)
        m_grid->invalidate();
}

// Returns -1 when there is no view. Otherwise the search runs over the view's data, starting at
// first_record_index.
int TTavloAdapter::SearchRecord(int item_index, const VARIANT& value, int first_record_index) const
{
    return m_view ? search_record(m_view->data(), item_index, value, first_record_index) : -1;
}

// Keeps the filter text only for a column that is in range, has adapter-side column data and uses
// a text editor. Any other call is ignored without an error.
void TTavloAdapter::SetTextColumnSaveFielter(int column_index, const std::string& filter)
{
    if (!m_view || column_index < 0 || column_index >= m_view->column_count())
        return;
    TCheckColumnData* data = column_data(column_index);
    const grid::EditProperties* properties = m_view->column(column_index).properties();
    if (data && properties && properties->kind() == grid::EditorKind::Text)
        data->save_filter = filter;
}

} // namespace tavlo::gerlo
