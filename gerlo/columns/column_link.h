#pragma once
// Which column an automation object stands for. The link holds no pointer
// into the grid: it keeps the adapter's weak handle and the column's stable
// item identity and finds the column again on every call, so a host that
// holds a column object longer than its column (the column deleted, the
// columns rebuilt by ClearAllObj, the control released) gets an automation
// error instead of a read of freed memory.
//
// An unbound link (an object a host created directly) stands for no column:
// column() gives nullptr and the object answers with its neutral values.

#include <memory>

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/data_controller.h"

namespace tavlo::grid {
class BandedColumn;
}

namespace tavlo::gerlo {

class ColumnLink {
public:
    ColumnLink() = default;
    ColumnLink(std::weak_ptr<TTavloAdapter> adapter, const grid::BandedColumn& column);

    bool bound() const { return m_bound; }
    // nullptr when unbound. Throws ComError (E_UNEXPECTED) with a message
    // when the control has been released or the column deleted.
    grid::BandedColumn* column() const;

private:
    std::weak_ptr<TTavloAdapter> m_adapter;
    grid::ItemId m_item = 0;
    // Where the column was last found: the usual answer, checked first.
    mutable int m_index = -1;
    bool m_bound = false;
};

} // namespace tavlo::gerlo
