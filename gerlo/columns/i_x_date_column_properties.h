/*
 * Declares the date editor's interface as eighteen getter and setter pairs, in the same order as
 * x_date_column_properties_table with identifiers 0xc9 to 0xda. The first three pairs are the
 * alignment and read-only members the other editors share; the rest set date-specific behaviour.
 * Dates, limits and kinds are BSTR members, so they pass as text.
 */
#pragma once
// The dual interface of the date column-properties object. Its members sit in
// the order of its table (columns_library.cpp), so that calls by slot land right.

#include "platform/com/com.h"

namespace tavlo::gerlo {

// Slots follow IDispatch's seven slots; slot k of this block corresponds to the k-th accessor the
// table registers.
struct IXDateColumnProperties : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ArrowForYear(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ArrowForYear(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ClearButton(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ClearButton(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_NowButton(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_NowButton(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_TodayButton(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_TodayButton(VARIANT_BOOL value) = 0;
    // The five BSTR pairs, from DateOnError to MinDate, take and return strings, not DATE values,
    // so callers pass dates as text.
    virtual HRESULT STDMETHODCALLTYPE get_DateOnError(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DateOnError(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_InputKind(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_InputKind(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Kind(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Kind(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MaxDate(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MaxDate(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MinDate(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MinDate(BSTR value) = 0;
    // The name is spelled PostPopupValeOnTab, and the table registers the same spelling, so hosts
    // reaching it by name must use that spelling.
    virtual HRESULT STDMETHODCALLTYPE get_PostPopupValeOnTab(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PostPopupValeOnTab(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SaveTime(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SaveTime(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ShowTime(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ShowTime(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) = 0;
    // This interface has ValidateOnError, at 0xd9, where the text, mask, hyperlink and currency
    // interfaces have ValidateOnEnter.
    virtual HRESULT STDMETHODCALLTYPE get_ValidateOnError(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ValidateOnError(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_YearsInMonthList(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_YearsInMonthList(VARIANT_BOOL value) = 0;

protected:
    // The protected destructor prevents deletion through this interface pointer.
    ~IXDateColumnProperties() = default;
};

} // namespace tavlo::gerlo
