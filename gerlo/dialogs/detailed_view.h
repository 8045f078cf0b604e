#pragma once
// The detail window of one record of the control's grid.

#include <memory>

namespace tavlo::ui {
class Form;
}

namespace tavlo::gerlo {

class TTavloAdapter;
class TdetailedForm;

// A detail window owned by `owner`, filled with the caption and display text
// (as the grid shows it) of every visible column of the adapter's view, in
// visible order, and laid out. A record index the grid rejects throws the
// grid's error; no window is left behind. Null when the adapter has no view.
std::unique_ptr<TdetailedForm> make_detailed_form(
    const TTavloAdapter& adapter, int record_index, ui::Form* owner);

// Makes the window, shows it modally and frees it when it closes.
void show_detailed(const TTavloAdapter& adapter, int record_index, ui::Form* owner);

} // namespace tavlo::gerlo
