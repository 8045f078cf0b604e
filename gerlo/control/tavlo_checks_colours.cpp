// Check columns and the colours of records and cells.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"
#include "platform/ui/message_box.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::GetNextCheckedRecord(LONG, LONG* result) { return pending("GetNextCheckedRecord", result); }
HRESULT TavloImpl::ResetCheckedRecordIndex() { return pending("ResetCheckedRecordIndex"); }
HRESULT TavloImpl::GetCheckedRecordCount(LONG, LONG* result) { return pending("GetCheckedRecordCount", result); }
HRESULT TavloImpl::get_CheckBoxAll(VARIANT_BOOL* result) { return pending("CheckBoxAll", result); }
HRESULT TavloImpl::put_CheckBoxAll(VARIANT_BOOL) { return pending("CheckBoxAll"); }
HRESULT TavloImpl::SetRecordColor(LONG, LONG) { return pending("SetRecordColor"); }
HRESULT TavloImpl::SerRecordTextColor(LONG, LONG) { return pending("SerRecordTextColor"); }
HRESULT TavloImpl::SetRecordDefaultColor(LONG) { return pending("SetRecordDefaultColor"); }
HRESULT TavloImpl::SetCellStyleTextColorDefault(LONG, LONG) { return pending("SetCellStyleTextColorDefault"); }
HRESULT TavloImpl::SetCellStyleTextColor(LONG, LONG, LONG) { return pending("SetCellStyleTextColor"); }
HRESULT TavloImpl::get_SelectHighLight(VARIANT_BOOL* result) { return pending("SelectHighLight", result); }
HRESULT TavloImpl::put_SelectHighLight(VARIANT_BOOL) { return pending("SelectHighLight"); }
HRESULT TavloImpl::get_InvertSelect(VARIANT_BOOL* result) { return pending("InvertSelect", result); }
HRESULT TavloImpl::put_InvertSelect(VARIANT_BOOL) { return pending("InvertSelect"); }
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
