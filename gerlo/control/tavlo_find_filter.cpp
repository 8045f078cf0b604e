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
// clang-format on

HRESULT TavloImpl::SearchRecord(LONG item_index, VARIANT value, LONG first_record_index, LONG* result)
{
    return guard([&] {
        require_result(result);
        *result = m_adapter->SearchRecord(item_index, value, first_record_index);
    });
}

HRESULT TavloImpl::SetTextColumnSaveFielter(LONG column_index, BSTR filter)
{
    return guard([&] { m_adapter->SetTextColumnSaveFielter(column_index, text_of(filter)); });
}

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
