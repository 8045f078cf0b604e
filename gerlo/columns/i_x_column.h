/*
 * Declares the pure virtual interface that hosts reach on a column object, either by dispatch
 * identifier or by vtable slot. Its layout must match x_column_table slot for slot, so adding,
 * removing or reordering a member means changing the table in the same way. Getters and setters
 * come in pairs, except for the read-only index and the two methods.
 */
#pragma once
// The column object's dual interface. The members follow IDispatch's in
// exactly the order of its table (columns_library.cpp), so a caller reaching
// a member by its slot lands on the right one. A trailing pointer parameter
// is the member's result.

#include "platform/com/com.h"

namespace tavlo::gerlo {

// Derives from IDispatch, so its slots begin after IDispatch's seven slots (three from IUnknown,
// four from IDispatch).
struct IXColumn : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Caption(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Caption(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ValueType(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ValueType(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterAlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterAlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HeaderAlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HeaderAlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HeaderAlignVert(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HeaderAlignVert(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Hidden(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Hidden(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MinWidth(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MinWidth(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CellMerging(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CellMerging(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Editing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Editing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HorzSizing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HorzSizing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Moving(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Moving(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Sorting(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Sorting(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VertSizing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_VertSizing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BandIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BandIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ColIndex(LONG value) = 0;
    // LineCount is the only unsigned property; the table gives it no type tag, unlike the VT_BOOL
    // flags.
    virtual HRESULT STDMETHODCALLTYPE get_LineCount(ULONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_LineCount(ULONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowIndex(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_RowIndex(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterFormat(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterFormat(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FooterKind(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_FooterKind(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Width(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Width(LONG value) = 0;
    // index has a getter and no setter, matching prop_get in the table, so hosts cannot assign it.
    virtual HRESULT STDMETHODCALLTYPE get_index(LONG* value) = 0;
    // A method, not a property, at 0xe0; the object it returns arrives through result.
    virtual HRESULT STDMETHODCALLTYPE GetProperties(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropTypeName(BSTR* result) = 0;
    // GroupFooterFormat comes after the two methods, so it keeps 0xe2 and the last two slots;
    // moving it up would shift the slots of index and both methods.
    virtual HRESULT STDMETHODCALLTYPE get_GroupFooterFormat(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_GroupFooterFormat(BSTR value) = 0;

protected:
    // The destructor is protected and not virtual, so the object cannot be deleted through this
    // interface; its lifetime is left to AddRef and Release.
    ~IXColumn() = default;
};

} // namespace tavlo::gerlo
