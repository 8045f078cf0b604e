#include "gerlo/dialogs/detailed_view.h"

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/dialogs/t_detailed_form.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/data_controller.h"

namespace tavlo::gerlo {

std::unique_ptr<TdetailedForm> make_detailed_form(
    const TTavloAdapter& adapter, int record_index, ui::Form* owner)
{
    const grid::BandedTableView* view = adapter.view();
    if (!view)
        return nullptr;
    // Checked first: with no visible column nothing would read the record,
    // and a bad index would open an empty window and report success.
    view->data().check_record(record_index);
    auto form = std::make_unique<TdetailedForm>(owner);
    for (const grid::BandedColumn* column : view->visible_columns()) {
        // No value shows as an empty text, also where the editor would show
        // one (a check box's "False").
        const int item = column->item_index();
        const bool empty = adapter.GetValue(record_index, item).is_null();
        form->AddItem(column->caption(), empty ? std::string() : adapter.GetText(record_index, item));
    }
    form->BuildLayout();
    return form;
}

void show_detailed(const TTavloAdapter& adapter, int record_index, ui::Form* owner)
{
    const std::unique_ptr<TdetailedForm> form = make_detailed_form(adapter, record_index, owner);
    if (form)
        form->show_modal();
}

} // namespace tavlo::gerlo
