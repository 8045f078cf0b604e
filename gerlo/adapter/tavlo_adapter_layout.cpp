// The adapter's layouts: the snapshot of the host's layout and each user's
// layout file.

#include "gerlo/adapter/tavlo_adapter.h"

#include "gerlo/adapter/layout_file.h"
#include "gerlo/adapter/search_filter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

namespace {

// After a read the tags say what the view now is: filtered columns for their
// header colour, grouped ones for cancelling the grouping.
void mark_read_layout(grid::BandedTableView& view)
{
    sync_filtering_tags(view);
    for (int i = 0; i < view.column_count(); ++i) {
        grid::BandedColumn& column = view.column(i);
        const std::intptr_t others = column.tag() & ~static_cast<std::intptr_t>(csGroup);
        column.set_tag(view.data_view().group_index(i) >= 0 ? others | csGroup : others);
    }
}

} // namespace

void TTavloAdapter::StoreSnapshot()
{
    if (m_view)
        m_snapshot.store(*m_view);
}

void TTavloAdapter::RestoreSnapshot()
{
    if (!m_view || !m_snapshot.restore(*m_view))
        return;
    mark_read_layout(*m_view);
    if (m_grid)
        m_grid->invalidate();
}

void TTavloAdapter::LoadLayoutFile()
{
    if (!m_view)
        return;
    LayoutFile::load(
        *m_view, layout_file_place(m_settings.default_path, m_settings.grid_name), m_settings.grid_name);
    mark_read_layout(*m_view);
    if (m_grid)
        m_grid->invalidate();
}

void TTavloAdapter::SaveLayoutFile()
{
    if (m_view)
        LayoutFile::save(
            *m_view, layout_file_place(m_settings.default_path, m_settings.grid_name), m_settings.grid_name);
}

void TTavloAdapter::DeleteLayoutFile()
{
    LayoutFile::remove(layout_file_place(m_settings.default_path, m_settings.grid_name));
}

} // namespace tavlo::gerlo
