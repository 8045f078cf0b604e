#pragma once
// The column object ("Gerlo.XColumn"): one column of the grid, property by
// property. It owns nothing; every member reads or writes the live column,
// found again on each call (ColumnLink), so a change shows at once and a
// column that is gone gives an error. The control's GetColumn makes one
// bound to an item; one a host creates directly stands for no column.

#include "gerlo/columns/columns_library.h"
#include "gerlo/columns/i_x_column.h"
#include "gerlo/columns/member_access.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"

namespace tavlo::gerlo {

class TTavloAdapter;

class TXColumn final : public com::Object<com::DispatchImpl<IXColumn, &x_column_table>,
                           com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&x_column_class>> {
public:
    TXColumn();

    // GetColumn: a new object for the item, owned by the caller (one
    // reference); nullptr when the adapter has no view. An item index out
    // of range raises the grid's index error.
    static IDispatch* create(TTavloAdapter& adapter, int item_index);

    HRESULT STDMETHODCALLTYPE get_Caption(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Caption(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_ValueType(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_ValueType(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_FooterAlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterAlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_HeaderAlignHorz(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_HeaderAlignHorz(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_HeaderAlignVert(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_HeaderAlignVert(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Hidden(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Hidden(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_MinWidth(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_MinWidth(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Name(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_CellMerging(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_CellMerging(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_Editing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Editing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_HorzSizing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_HorzSizing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_Moving(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Moving(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_Sorting(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Sorting(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_VertSizing(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_VertSizing(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_BandIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_BandIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_ColIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_ColIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_LineCount(ULONG* value) override;
    HRESULT STDMETHODCALLTYPE put_LineCount(ULONG value) override;
    HRESULT STDMETHODCALLTYPE get_RowIndex(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_RowIndex(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_FooterFormat(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterFormat(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_FooterKind(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_FooterKind(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_Width(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_Width(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_index(LONG* value) override;
    HRESULT STDMETHODCALLTYPE GetProperties(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetPropTypeName(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_GroupFooterFormat(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_GroupFooterFormat(BSTR value) override;

private:
    HRESULT get_option(bool grid::ColumnOptions::*option, VARIANT_BOOL* value) const;
    HRESULT put_option(bool grid::ColumnOptions::*option, VARIANT_BOOL value) const;

    MemberAccess<grid::BandedColumn> m_column;
};

} // namespace tavlo::gerlo
