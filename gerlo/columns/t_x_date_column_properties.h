#pragma once
// The date column-properties object ("Gerlo.XDateColumnProperties"): the
// settings of a date column's editor. Only ReadOnly is connected both ways;
// the alignments, ArrowForYear and ClearButton read the editor but ignore
// writes, and the other members are connected to no setting.
//
// Made by a column object's GetProperties, bound to that column's editor
// settings (found again on every call, see ColumnLink); one a host creates
// directly has none: its reads give 0, false or an empty text and its
// writes do nothing.

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_date_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/date_edit_properties.h"

namespace tavlo::gerlo {

class TXDateColumnProperties final
    : public com::Object<com::DispatchImpl<IXDateColumnProperties, &x_date_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_date_column_properties_class>> {
public:
    TXDateColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ArrowForYear(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ArrowForYear(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ClearButton(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ClearButton(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_NowButton(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_NowButton(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_TodayButton(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_TodayButton(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_DateOnError(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DateOnError(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_InputKind(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_InputKind(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_Kind(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Kind(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_MaxDate(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_MaxDate(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_MinDate(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_MinDate(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_PostPopupValeOnTab(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PostPopupValeOnTab(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_SaveTime(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_SaveTime(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ShowTime(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ShowTime(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ValidateOnError(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ValidateOnError(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_YearsInMonthList(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_YearsInMonthList(VARIANT_BOOL value) override;

private:
    MemberAccess<grid::DateEditProperties> m_editor;
};

} // namespace tavlo::gerlo
