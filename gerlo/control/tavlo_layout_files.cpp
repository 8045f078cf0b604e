// Layouts: the host's layout in memory and each user's layout file.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::SaveInit() { return pending("SaveInit"); }
HRESULT TavloImpl::LoadInit() { return pending("LoadInit"); }
HRESULT TavloImpl::LoadFromInit() { return pending("LoadFromInit"); }
HRESULT TavloImpl::LoadFromRegstry() { return pending("LoadFromRegstry"); }
HRESULT TavloImpl::get_RegKey(BSTR* value) { return get_text(m_reg_key, value); }
HRESULT TavloImpl::put_RegKey(BSTR value) { return put_text(m_reg_key, value); }
HRESULT TavloImpl::get_DefaultPath(BSTR* value) { return get_text(m_adapter->settings().default_path, value); }
HRESULT TavloImpl::put_DefaultPath(BSTR value) { return put_text(m_adapter->settings().default_path, value); }
HRESULT TavloImpl::get_GridName(BSTR* value) { return get_text(m_adapter->settings().grid_name, value); }
HRESULT TavloImpl::put_GridName(BSTR value) { return put_text(m_adapter->settings().grid_name, value); }
// clang-format on

HRESULT TavloImpl::get_ViewInfoFileName(BSTR* value)
{
    return get_text(m_adapter->settings().view_info_file_name, value);
}

HRESULT TavloImpl::put_ViewInfoFileName(BSTR value)
{
    return put_text(m_adapter->settings().view_info_file_name, value);
}

} // namespace tavlo::gerlo
