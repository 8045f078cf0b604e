// Check columns and the colours of records and cells.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"
#include "platform/ui/message_box.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::GetNextCheckedRecord(LONG item_index, LONG* result) { return guard([&] { require_result(result); *result = m_adapter->next_checked_record(item_index); }); }
HRESULT TavloImpl::ResetCheckedRecordIndex() { return guard([&] { m_adapter->reset_checked_record_index(); }); }
// GetNextCheckedRecord and GetCheckedRecordCount take an item index and write the adapter's answer
// through result. ResetCheckedRecordIndex sends nothing back but the HRESULT from guard.
HRESULT TavloImpl::GetCheckedRecordCount(LONG item_index, LONG* result) { return guard([&] { require_result(result); *result = m_adapter->checked_record_count(item_index); }); }
// Boolean getters pass the adapter's value to get_bool. Setters treat any nonzero VARIANT_BOOL as
// true, so both VARIANT_TRUE (-1) and 1 switch the option on.
HRESULT TavloImpl::get_CheckBoxAll(VARIANT_BOOL* result) { return get_bool(m_adapter->check_box_all(), result); }
HRESULT TavloImpl::put_CheckBoxAll(VARIANT_BOOL value) { return guard([&] { m_adapter->set_check_box_all(value != 0); }); }
// Colours arrive as LONG and are cast to ui::Colour with no range check here. The record index is
// passed to the adapter unchanged.
HRESULT TavloImpl::SetRecordColor(LONG record_index, LONG color) { return guard([&] { m_adapter->set_record_color(record_index, static_cast<ui::Colour>(color)); }); }
HRESULT TavloImpl::SerRecordTextColor(LONG record_index, LONG color) { return guard([&] { m_adapter->set_record_text_color(record_index, static_cast<ui::Colour>(color)); }); }
// Default-colour calls carry no colour, so the adapter decides which colour is restored.
HRESULT TavloImpl::SetRecordDefaultColor(LONG record_index) { return guard([&] { m_adapter->set_record_default_color(record_index); }); }
HRESULT TavloImpl::SetCellStyleTextColorDefault(LONG record_index, LONG item_index) { return guard([&] { m_adapter->set_cell_text_color_default(record_index, item_index); }); }
// Cell calls address one cell by a record index and an item index, both passed through unchanged.
HRESULT TavloImpl::SetCellStyleTextColor(LONG record_index, LONG item_index, LONG color) { return guard([&] { m_adapter->set_cell_text_color(record_index, item_index, static_cast<ui::Colour>(color)); }); }
HRESULT TavloImpl::get_SelectHighLight(VARIANT_BOOL* result) { return get_bool(m_adapter->select_highlight(), result); }
HRESULT TavloImpl::put_SelectHighLight(VARIANT_BOOL value) { return guard([&] { m_adapter->set_select_highlight(value != 0); }); }
HRESULT TavloImpl::get_InvertSelect(VARIANT_BOOL* result) { return get_bool(m_adapter->invert_select(), result); }
HRESULT TavloImpl::put_InvertSelect(VARIANT_BOOL value) { return guard([&] { m_adapter->set_invert_select(value != 0); }); }
// clang-format on

HRESULT TavloImpl::GetRecordColor(LONG, LONG*)
{
    return guard([&] {
        ui::message_box("구현되지 않은 함수입니다. Tavlo 개발 담당자에게 문의 해주십시오", "GetRecordColor");
    });
}

HRESULT TavloImpl::GetRecordTextColor(LONG, LONG*)
{
    return guard([&] {
        ui::message_box(
            "구현되지 않은 함수입니다. Tavlo 개발 담당자에게 문의 해주십시오", "GetRecordTextColor");
    });
}

} // namespace tavlo::gerlo
