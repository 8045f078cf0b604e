/*
 * Adds search conditions on the focused column of a banded view and keeps each column's
 * csFiltering tag bit in step with the data view's filter. Adding a condition activates the filter
 * and sets the bit; clearing empties the filter and removes the bit from every column;
 * sync_filtering_tags rebuilds the bits from the filter's conditions. style_filtered_header reads
 * the bit to colour the header text.
 */
#include "gerlo/adapter/search_filter.h"

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/paint_style.h"
#include "platform/grid/value.h"
#include "platform/text/blanks.h"

#include <vector>

namespace tavlo::gerlo {

namespace {

grid::BandedColumn* filterable_focused_column(grid::BandedTableView& view)
{
    grid::BandedColumn* column = view.focused_column();
    // A focused column with filtering turned off counts as no column, so both add functions return
    // false and change nothing.
    return column && column->options().filtering ? column : nullptr;
}

grid::Value bound_of(const std::string& text)
{
    // A blank bound becomes an empty Value, which leaves that side of the range open; any other
    // text goes to the grid's converter.
    if (text::trim_blanks(text).empty())
        return grid::Value();
    return grid::Value::from_text(text);
}

void mark_filtered(grid::BandedTableView& view, grid::BandedColumn& column)
{
    view.data_view().set_filter_active(true);
    // Other tag bits are kept; only csFiltering is added.
    column.set_tag(column.tag() | csFiltering);
}

} // namespace

bool add_contains_filter(grid::BandedTableView& view, const std::string& pattern)
{
    grid::BandedColumn* column = filterable_focused_column(view);
    if (!column)
        return false;
    // The pattern serves as both the condition's value and its display text.
    view.data_view().add_like_condition(column->item_index(), pattern, pattern);
    mark_filtered(view, *column);
    return true;
}

bool add_range_filter(grid::BandedTableView& view, const std::string& lower, const std::string& upper)
{
    grid::BandedColumn* column = filterable_focused_column(view);
    if (!column)
        return false;
    // Both bounds are converted as arguments before the condition is added, so a conversion error
    // leaves the filter and tags untouched; the display text joins the raw texts, e.g. "1;9".
    view.data_view().add_between_condition(
        column->item_index(), bound_of(lower), bound_of(upper), lower + ";" + upper);
    mark_filtered(view, *column);
    return true;
}

void clear_search_filters(grid::BandedTableView& view)
{
    view.data_view().clear_filter();
    for (int i = 0; i < view.column_count(); ++i) {
        grid::BandedColumn& column = view.column(i);
        column.set_tag(column.tag() & ~static_cast<std::intptr_t>(csFiltering));
    }
}

void sync_filtering_tags(grid::BandedTableView& view)
{
    std::vector<bool> filtered(static_cast<std::size_t>(view.column_count()), false);
    const grid::FilterCriteria& filter = view.data_view().filter();
    if (filter.active()) {
        for (const grid::FilterCondition& condition : filter.conditions()) {
            // Conditions name data items; item_index_of maps each to a column index, and any
            // result outside the column range is skipped.
            const int item = view.data().item_index_of(condition.item);
            if (item >= 0 && item < view.column_count())
                filtered[static_cast<std::size_t>(item)] = true;
        }
    }
    for (int i = 0; i < view.column_count(); ++i) {
        grid::BandedColumn& column = view.column(i);
        const std::intptr_t others = column.tag() & ~static_cast<std::intptr_t>(csFiltering);
        // Every column is rewritten, so a bit left from an earlier layout is removed when the
        // filter has no condition on that column.
        column.set_tag(filtered[static_cast<std::size_t>(i)] ? others | csFiltering : others);
    }
}

void style_filtered_header(
    const grid::BandedTableView& view, int item_index, grid::PaintStyle& style, ui::Colour color)
{
    if (item_index < 0 || item_index >= view.column_count())
        return;
    if ((view.column(item_index).tag() & csFiltering) != 0)
        style.text_color = color;
}

} // namespace tavlo::gerlo
