// Finding and filtering: search filters, record search and the search
// conditions the host shows and prints.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/condition_text.h"
#include "gerlo/control/tavlo_members.h"
#include "platform/ui/color.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::get_SearchCondition(BSTR* value) { return get_text(m_search_condition, value); }
HRESULT TavloImpl::get_SearchCondition2(BSTR* value) { return get_text(m_search_condition2, value); }
HRESULT TavloImpl::SearchRecord(LONG, VARIANT, LONG, LONG* result) { return pending("SearchRecord", result); }
HRESULT TavloImpl::SetTextColumnSaveFielter(LONG, BSTR) { return pending("SetTextColumnSaveFielter"); }
// clang-format on

HRESULT TavloImpl::put_SearchCondition(BSTR value)
{
    return guard([&] { m_search_condition = CleanSearchCondition(text_of(value)); });
}

HRESULT TavloImpl::put_SearchCondition2(BSTR value)
{
    return guard([&] { m_search_condition2 = CleanConditionText(text_of(value)); });
}

HRESULT TavloImpl::get_FilteredHeaderColor(LONG* value)
{
    return get_long(static_cast<std::int32_t>(m_adapter->settings().filtered_header_color), value);
}

HRESULT TavloImpl::put_FilteredHeaderColor(LONG value)
{
    m_adapter->settings().filtered_header_color = static_cast<ui::Colour>(value);
    return S_OK;
}

} // namespace tavlo::gerlo
