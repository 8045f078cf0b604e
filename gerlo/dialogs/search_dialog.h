#pragma once
// The popup menu's search: the search dialog for the grid's focused column,
// and the filter its answer makes (a contains filter for words and
// True/False, a range filter for dates and currency amounts).

namespace tavlo::ui {
class Form;
}

namespace tavlo::gerlo {

class TTavloAdapter;
class TFormSearch;

enum class SearchKind { word, true_false, date_range, currency_range };

// What the dialog asks for on the adapter's focused column, by its editor:
// check boxes True/False, dates a date range, currency editors of value type
// Currency a currency range, every other editor a word.
SearchKind search_kind_of_focused_column(const TTavloAdapter& adapter);

// Shows the dialog modally for the focused column (owned by `owner`) and, on
// OK, applies the filter; the dialog is freed whatever the result. Nothing
// happens without a view or a focused column.
void show_search(TTavloAdapter& adapter, ui::Form* owner);

} // namespace tavlo::gerlo
