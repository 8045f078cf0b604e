/*
 * Binds a report to a grid reached through its bridge object, and looks the grid up again on every
 * access. bind checks the object before changing any member, creates the row dataset on first use,
 * and sets its record count. clear drops the bridge, the dataset and the variable name; grid() and
 * view() then throw. Both accessors go through grid_behind, so a bridge whose object is gone
 * surfaces as an exception, never as a stale pointer.
 */
#include "karvo/report/grid_binding.h"

#include <stdexcept>

#include "platform/base/persistent.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/report/user_dataset.h"

namespace tavlo::karvo {

namespace {

grid::GridControl* grid_behind(IrwNativeObject& native)
{
    auto* object = static_cast<base::Persistent*>(native.GetNativeObject());
    // The class name is checked first, and the dynamic_cast must still succeed. An object
    // reporting the grid's class name but of another type therefore yields null.
    if (!object || object->class_name() != "TcxGrid")
        return nullptr;
    return dynamic_cast<grid::GridControl*>(object);
}

} // namespace

GridBinding::GridBinding() = default;
GridBinding::~GridBinding() = default;

void GridBinding::bind(com::ComPtr<IrwNativeObject> native, std::string_view variable_name, bool visible_only,
    bool sorted_row_index)
{
    // Everything that can fail happens before the first member is assigned, which is what leaves
    // the earlier binding intact on a throw.
    grid::GridControl* control = native ? grid_behind(*native) : nullptr;
    if (!control || !control->view())
        throw std::runtime_error(std::string(not_a_grid));
    const grid::BandedTableView& view = *control->view();
    if (!m_dataset)
        m_dataset = std::make_shared<report::UserDataset>(std::string(dataset_name));
    m_dataset->set_enabled(true);
    // visible_only counts view rows, and these include group rows, so with grouping the count can
    // exceed the record count.
    m_dataset->set_record_count(visible_only ? view.data_view().row_count() : view.data().record_count());
    m_native = std::move(native);
    m_sorted_row_index = sorted_row_index;
    m_visible_only = visible_only;
    // An empty name falls back to default_variable_name, so variable_name() is never empty after a
    // successful bind.
    m_variable_name = variable_name.empty() ? std::string(default_variable_name) : std::string(variable_name);
}

void GridBinding::clear()
{
    m_native = nullptr;
    // The dataset is reset rather than disabled, so the next bind creates a fresh one.
    m_dataset.reset();
    m_variable_name.clear();
}

grid::GridControl& GridBinding::grid() const
{
    if (!m_native)
        throw std::logic_error("No grid is bound to the report");
    grid::GridControl* control = grid_behind(*m_native);
    if (!control)
        throw std::runtime_error(
            "The grid handed to the report has been released; bind it again with SetGrid");
    return *control;
}

grid::BandedTableView& GridBinding::view() const
{
    grid::BandedTableView* view = grid().view();
    if (!view)
        throw std::runtime_error("The grid handed to the report has no view any more");
    return *view;
}

} // namespace tavlo::karvo
