// The record's detail window.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"
#include "gerlo/dialogs/detailed_view.h"
#include "platform/ui/form.h"

namespace tavlo::gerlo {

using namespace members;

HRESULT TavloImpl::ShowDetailed(LONG record_index)
{
    // Passes the window's form as the parent of the detail window, together with the adapter and
    // the record index.
    return guard([&] { show_detailed(*m_adapter, record_index, &m_window->form()); });
}

HRESULT TavloImpl::get_DetailedView(VARIANT_BOOL* value)
{
    // The flag lives in the adapter's settings, so the getter and setter share one stored value.
    return get_bool(m_adapter->settings().detailed_view, value);
}

HRESULT TavloImpl::put_DetailedView(VARIANT_BOOL value)
{
    return put_bool(m_adapter->settings().detailed_view, value);
}

} // namespace tavlo::gerlo
