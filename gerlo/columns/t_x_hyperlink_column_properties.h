#pragma once
// The hyperlink column-properties object ("Gerlo.XHyperlinkColumnProperties").
// Its members are connected to no setting: every call succeeds and changes
// nothing, and Prefix reads an empty text.
//
// Made by a column object's GetProperties for a hyperlink column; one a host
// creates directly behaves the same.

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_hyperlink_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/hyper_link_edit_properties.h"

namespace tavlo::gerlo {

class TXHyperlinkColumnProperties final
    : public com::Object<com::DispatchImpl<IXHyperlinkColumnProperties, &x_hyperlink_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_hyperlink_column_properties_class>> {
public:
    TXHyperlinkColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AutoComplete(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoComplete(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_AutoSelect(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_AutoSelect(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_LinkColor(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_LinkColor(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Prefix(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Prefix(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_SingleClick(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_SingleClick(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) override;

private:
    MemberAccess<grid::HyperLinkEditProperties> m_editor;
};

} // namespace tavlo::gerlo
