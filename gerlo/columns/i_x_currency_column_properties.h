/*
 * Declares the currency editor's interface as eleven property pairs and one method, laid out slot
 * for slot like x_currency_column_properties_table. Unlike the other properties interfaces it has
 * no ReadOnly member.
 */
#pragma once
// The dual interface of the currency column-properties object. Its members sit in
// the order of its table (columns_library.cpp), so that calls by slot land right.

#include "platform/com/com.h"

namespace tavlo::gerlo {

// Slots follow IDispatch's seven slots.
struct IXCurrencyColumnProperties : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DecimalPlaces(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DecimalPlaces(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DisplayFormat(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DisplayFormat(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HideSelection(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HideSelection(VARIANT_BOOL value) = 0;
    // MinValue travels as CY, the OLE currency type, a 64-bit integer scaled by 10000, so 1.5 is
    // stored as 15000.
    virtual HRESULT STDMETHODCALLTYPE get_MinValue(CY* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MinValue(CY value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MaxLength(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MaxLength(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseDisplayFormatWhenEditing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseDisplayFormatWhenEditing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseThousandSeparator(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseThousandSeparator(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) = 0;
    // GetName has no parameters, so a caller gets back only the HRESULT and no value.
    virtual HRESULT STDMETHODCALLTYPE GetName() = 0;

protected:
    // The protected destructor prevents deletion through this interface pointer.
    ~IXCurrencyColumnProperties() = default;
};

} // namespace tavlo::gerlo
