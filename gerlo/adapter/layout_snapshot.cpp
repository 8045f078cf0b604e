/*
 * Keeps one layout in a memory stream: store clears and rewrites it, and restore reads it back
 * into a view.
 */
#include "gerlo/adapter/layout_snapshot.h"

#include "gerlo/adapter/layout_options.h"

#include "platform/base/stream.h"
#include "platform/grid/layout_storage.h"

namespace tavlo::gerlo {

void LayoutSnapshot::store(const grid::BandedTableView& view)
{
    m_stream.clear();
    grid::LayoutStorage::store_to_stream(view, m_stream, view_name, adapter_layout_options());
}

bool LayoutSnapshot::restore(grid::BandedTableView& view)
{
    if (empty())
        return false;
    // Reading starts from the beginning, whatever position the last store or restore left.
    m_stream.seek(0, base::SeekOrigin::begin);
    return grid::LayoutStorage::restore_from_stream(view, m_stream, view_name, adapter_layout_options());
}

} // namespace tavlo::gerlo
