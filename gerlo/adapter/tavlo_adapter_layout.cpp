// The adapter's layouts: the snapshot of the host's layout and each user's
// layout file. After a read the filtered columns' headers follow the filter
// that was read.

#include "gerlo/adapter/tavlo_adapter.h"

#include "gerlo/adapter/layout_file.h"
#include "gerlo/adapter/search_filter.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

void TTavloAdapter::StoreSnapshot()
{
    if (m_view)
        m_snapshot.store(*m_view);
}

void TTavloAdapter::RestoreSnapshot()
{
    if (!m_view || !m_snapshot.restore(*m_view))
        return;
    sync_filtering_tags(*m_view);
    if (m_grid)
        m_grid->invalidate();
}

void TTavloAdapter::LoadLayoutFile()
{
    if (!m_view)
        return;
    LayoutFile::load(
        *m_view, layout_file_place(m_settings.default_path, m_settings.grid_name), m_settings.grid_name);
    sync_filtering_tags(*m_view);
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
