// Layouts: the host's layout in memory and each user's layout file.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::get_RegKey(BSTR* value) { return get_text(m_reg_key, value); }
HRESULT TavloImpl::put_RegKey(BSTR value) { return put_text(m_reg_key, value); }
HRESULT TavloImpl::get_DefaultPath(BSTR* value) { return get_text(m_adapter->settings().default_path, value); }
HRESULT TavloImpl::put_DefaultPath(BSTR value) { return put_text(m_adapter->settings().default_path, value); }
HRESULT TavloImpl::get_GridName(BSTR* value) { return get_text(m_adapter->settings().grid_name, value); }
HRESULT TavloImpl::put_GridName(BSTR value) { return put_text(m_adapter->settings().grid_name, value); }
// clang-format on

// Both always succeed: a host calls them on its way and expects no error.
HRESULT TavloImpl::SaveInit()
{
    guard([&] { m_adapter->StoreSnapshot(); });
    return S_OK;
}

HRESULT TavloImpl::LoadInit()
{
    guard([&] { m_adapter->RestoreSnapshot(); });
    return S_OK;
}

HRESULT TavloImpl::LoadFromInit()
{
    return guard([&] { m_adapter->RestoreSnapshot(); });
}

HRESULT TavloImpl::LoadFromRegstry()
{
    return guard([&] { m_adapter->LoadLayoutFile(); });
}

void TavloImpl::load_layout_file_once()
{
    if (m_layout_loaded)
        return;
    m_adapter->LoadLayoutFile();
    m_layout_loaded = true;
}

void TavloImpl::save_view_config()
{
    m_adapter->SaveLayoutFile();
}

void TavloImpl::restore_view_config()
{
    m_adapter->RestoreSnapshot();
    m_adapter->DeleteLayoutFile();
    m_adapter->ClearSearchFilters();
    m_adapter->show_hidden_columns();
}

HRESULT TavloImpl::get_ViewInfoFileName(BSTR* value)
{
    return get_text(m_adapter->settings().view_info_file_name, value);
}

HRESULT TavloImpl::put_ViewInfoFileName(BSTR value)
{
    return put_text(m_adapter->settings().view_info_file_name, value);
}

} // namespace tavlo::gerlo
