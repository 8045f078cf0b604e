/*
 * Resolves a link to its live column on each call, checking again that the adapter and view exist
 * and that the column's item identity is still present.
 */
#include "gerlo/columns/column_link.h"

#include "platform/com/com_error.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"

namespace tavlo::gerlo {

ColumnLink::ColumnLink(std::weak_ptr<TTavloAdapter> adapter, const grid::BandedColumn& column)
    : m_adapter(std::move(adapter))
    , m_item(column.item_id())
    , m_index(column.item_index())
    , m_bound(true)
{ }

grid::BandedColumn* ColumnLink::column() const
{
    if (!m_bound)
        return nullptr;
    const std::shared_ptr<TTavloAdapter> adapter = m_adapter.lock();
    grid::BandedTableView* view = adapter ? adapter->view() : nullptr;
    if (!view)
        throw com::ComError(E_UNEXPECTED, "The grid control of this column has been released");
    const grid::DataController& data = view->data();
    // The cached index is used while it still holds the same item identity. Otherwise the column
    // is looked up by identity, for example after an earlier column was deleted and this column's
    // index moved down by one.
    if (m_index < 0 || m_index >= data.item_count() || data.item_id(m_index) != m_item)
        m_index = data.item_index_of(m_item);
    if (m_index < 0)
        throw com::ComError(E_UNEXPECTED, "The column has been removed from the grid");
    return &view->column(m_index);
}

} // namespace tavlo::gerlo
