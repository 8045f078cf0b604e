/*
 * Picks a search kind from the focused column's editor and shows a modal search dialog set up for
 * that kind. On OK, it turns the answer into a filter on the adapter. show_search works out the
 * kind once and uses it both to choose the panel and to choose the filter.
 */
#include "gerlo/dialogs/search_dialog.h"

#include <memory>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/dialogs/t_form_search.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/edit_properties.h"

namespace tavlo::gerlo {

SearchKind search_kind_of_focused_column(const TTavloAdapter& adapter)
{
    const grid::BandedColumn* column = adapter.view() ? adapter.view()->focused_column() : nullptr;
    const grid::EditProperties* properties = column ? column->properties() : nullptr;
    if (!properties)
        return SearchKind::word;
    switch (properties->kind()) {
    case grid::EditorKind::CheckBox:
        return SearchKind::true_false;
    case grid::EditorKind::Date:
        return SearchKind::date_range;
    case grid::EditorKind::Currency:
        // A currency editor over a column of another value type is searched as words.
        return column->value_type() == grid::ValueType::Currency ? SearchKind::currency_range
                                                                 : SearchKind::word;
    default:
        return SearchKind::word;
    }
}

void show_search(TTavloAdapter& adapter, ui::Form* owner)
{
    const grid::BandedColumn* column = adapter.view() ? adapter.view()->focused_column() : nullptr;
    if (!column)
        return;
    // The unique_ptr frees the dialog on every return path, whether the answer is OK or not.
    auto dialog = std::make_unique<TFormSearch>(owner);
    dialog->set_column_caption(column->caption());
    dialog->set_profile_name(adapter.settings().profile_name);
    dialog->ApplyProfileLook();
    const SearchKind kind = search_kind_of_focused_column(adapter);
    switch (kind) {
    case SearchKind::true_false:
        dialog->ShowSearchPanel(TFormSearch::bool_panel);
        break;
    case SearchKind::date_range:
        dialog->set_value_kind("Date");
        dialog->ShowSearchPanel(TFormSearch::range_panel);
        break;
    case SearchKind::currency_range:
        dialog->set_value_kind("Currency");
        dialog->ShowSearchPanel(TFormSearch::range_panel);
        break;
    case SearchKind::word:
        dialog->ShowSearchPanel(TFormSearch::word_panel);
        break;
    }
    if (dialog->show_modal() != ui::mrOk)
        return;
    if (kind == SearchKind::date_range || kind == SearchKind::currency_range)
        adapter.AddRangeFilter(dialog->first_value(), dialog->second_value());
    else
        adapter.AddContainsFilter("%" + dialog->first_value() + "%");
}

} // namespace tavlo::gerlo
