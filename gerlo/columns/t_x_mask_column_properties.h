#pragma once
// The mask column-properties object ("Gerlo.XMaskColumnProperties"): the
// settings of a masked text column's editor. AlwaysShowBlanksAndLiterals,
// CaseInsensitive, EchoMode, IgnoreMaskBlank and PasswordChar are connected
// to no setting.
//
// Made by a column object's GetProperties, bound to that column's editor
// settings (found again on every call, see ColumnLink); one a host creates
// directly has none: its reads give 0, false or an empty text and its
// writes do nothing. Alignment writes take 1 and 2 as right (bottom) and
// centre and any other number as left (top).

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_mask_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/mask_edit_properties.h"

namespace tavlo::gerlo {

class TXMaskColumnProperties final
    : public com::Object<com::DispatchImpl<IXMaskColumnProperties, &x_mask_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_mask_column_properties_class>> {
public:
    TXMaskColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlwaysShowBlanksAndLiterals(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AlwaysShowBlanksAndLiterals(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_CaseInsensitive(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_CaseInsensitive(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_EchoMode(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_EchoMode(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_EditMask(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_EditMask(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_HideSelection(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_HideSelection(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_IgnoreMaskBlank(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_IgnoreMaskBlank(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_MaskKind(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_MaskKind(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_MaxLength(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_MaxLength(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_PasswordChar(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_PasswordChar(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) override;

private:
    MemberAccess<grid::MaskEditProperties> m_editor;
};

} // namespace tavlo::gerlo
