#pragma once
// The check column-properties object ("Gerlo.XCheckColumnProperties"): the
// settings of a check box column's editor.
//
// Made by a column object's GetProperties, bound to that column's editor
// settings (found again on every call, see ColumnLink); one a host creates
// directly has none: its reads give 0, false or an empty text and its
// writes do nothing. Alignment writes take 1 and 2 as right (bottom) and
// centre and any other number as left (top).

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_check_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/check_box_properties.h"

namespace tavlo::gerlo {

class TXCheckColumnProperties final
    : public com::Object<com::DispatchImpl<IXCheckColumnProperties, &x_check_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_check_column_properties_class>> {
public:
    TXCheckColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_NullStyle(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_NullStyle(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) override;

private:
    MemberAccess<grid::CheckBoxProperties> m_editor;
};

} // namespace tavlo::gerlo
