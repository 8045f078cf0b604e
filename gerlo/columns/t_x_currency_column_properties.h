#pragma once
// The currency column-properties object ("Gerlo.XCurrencyColumnProperties"):
// the settings of a currency column's editor. MinValue crosses the boundary
// as a currency (four decimals); GetName does nothing.
//
// Made by a column object's GetProperties, bound to that column's editor
// settings (found again on every call, see ColumnLink); one a host creates
// directly has none: its reads give 0, false or an empty text and its
// writes do nothing. Alignment writes take 1 and 2 as right (bottom) and
// centre and any other number as left (top).

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_currency_column_properties.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/grid/currency_edit_properties.h"

namespace tavlo::gerlo {

class TXCurrencyColumnProperties final
    : public com::Object<com::DispatchImpl<IXCurrencyColumnProperties, &x_currency_column_properties_table>,
          com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_currency_column_properties_class>> {
public:
    TXCurrencyColumnProperties();

    // Set once, right after the object is made.
    void bind(const ColumnLink& column, grid::EditorKind kind) { m_editor.bind(column, kind); }

    HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DecimalPlaces(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_DecimalPlaces(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DisplayFormat(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DisplayFormat(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_HideSelection(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_HideSelection(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_MinValue(CY* value) override;
    HRESULT STDMETHODCALLTYPE put_MinValue(CY value) override;
    HRESULT STDMETHODCALLTYPE get_MaxLength(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_MaxLength(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_UseDisplayFormatWhenEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseDisplayFormatWhenEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_UseThousandSeparator(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_UseThousandSeparator(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE GetName() override;

private:
    MemberAccess<grid::CurrencyEditProperties> m_editor;
};

} // namespace tavlo::gerlo
