/*
 * Adapts a DataView to the ViewRowSource interface: counts pass straight through, and each DataRow
 * is copied field by field into a ViewRow.
 */
#include "platform/grid/data_view_row_source.h"

#include "platform/grid/data_view.h"

namespace tavlo::grid {

int DataViewRowSource::row_count() const
{
    return m_view.row_count();
}

ViewRow DataViewRowSource::row(int row_index) const
{
    const DataRow r = m_view.row(row_index);
    ViewRow out;
    out.group = r.is_group;
    out.level = r.level;
    out.record = r.record;
    // Only group rows ask the view for their expanded state; data rows always report false.
    out.expanded = r.is_group && m_view.is_expanded(row_index);
    return out;
}

int DataViewRowSource::grouping_level_count() const
{
    return m_view.grouping_level_count();
}

} // namespace tavlo::grid
