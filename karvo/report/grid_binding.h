#pragma once
// The grid a report prints, handed over by the grid control through its
// bridge object, and the dataset whose records are the grid's rows.
//
// The report keeps the bridge object, never a bare grid pointer: the grid
// is looked up through it on every use, so a grid its owner destroyed while
// the report still holds it gives a clear error ("the grid has been
// released") instead of a read of freed memory. The bridge answers null once
// its object is gone; that is the whole contract this relies on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/com/rw_native_object.h"

namespace tavlo::grid {
class BandedTableView;
class GridControl;
}

namespace tavlo::report {
class UserDataset;
}

namespace tavlo::karvo {

class GridBinding {
public:
    static constexpr std::string_view dataset_name = "Grid_DefaultDataSet";
    static constexpr std::string_view default_variable_name = "GRID_DEFAULT_VARIABLE_KEY";
    static constexpr std::string_view not_a_grid = "Grid 객체가 아닙니다";

    GridBinding();
    ~GridBinding();
    GridBinding(const GridBinding&) = delete;
    GridBinding& operator=(const GridBinding&) = delete;

    // Binds the grid behind `native`; throws not_a_grid (and keeps the
    // binding as it was) when the object behind it is not a grid with a view.
    // The dataset counts the view's rows (group rows included) when
    // `visible_only`, else its records.
    void bind(com::ComPtr<IrwNativeObject> native, std::string_view variable_name, bool visible_only,
        bool sorted_row_index);
    void clear();

    bool bound() const { return m_native != nullptr; }
    // Throws when the grid was released or lost its view meanwhile.
    grid::GridControl& grid() const;
    grid::BandedTableView& view() const;

    // Created on the first bind and kept until clear().
    const std::shared_ptr<report::UserDataset>& dataset() const { return m_dataset; }
    const std::string& variable_name() const { return m_variable_name; }
    bool sorted_row_index() const { return m_sorted_row_index; }
    bool visible_only() const { return m_visible_only; }

private:
    com::ComPtr<IrwNativeObject> m_native;
    std::shared_ptr<report::UserDataset> m_dataset;
    std::string m_variable_name;
    bool m_sorted_row_index = true;
    bool m_visible_only = true;
};

} // namespace tavlo::karvo
