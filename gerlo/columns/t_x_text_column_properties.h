#pragma once
// The text column-properties object ("Gerlo.XTextColumnProperties"): the
// settings of a text column's editor.
//
// Made by a column object's GetProperties, bound to that column's editor
// settings (found again on every call, see ColumnLink); one a host creates
// directly has none: its reads give 0, false or an empty text and its
// writes do nothing. Alignment writes take 1 and 2 as right (bottom) and
// centre and any other number as left (top).

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_text_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/text_edit_properties.h"

namespace tavlo::gerlo {

class TXTextColumnProperties final
    : public com::Object<com::DispatchImpl<IXTextColumnProperties, &x_text_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_text_column_properties_class>> {
public:
    TXTextColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AutoSelect(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoSelect(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_HideSelection(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_HideSelection(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_MaxLength(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_MaxLength(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) override;

private:
    MemberAccess<grid::TextEditProperties> m_editor;
};

} // namespace tavlo::gerlo
