#pragma once
// The dual interface of the test server's class: one member for each thing
// the dispatch machinery must get right.

#include "platform/com/com.h"

inline constexpr GUID LIBID_TavloTest
    = { 0x321C2A8C, 0x8F5A, 0x4DF4, { 0xB1, 0xD6, 0x7A, 0x49, 0xC4, 0x9E, 0x6C, 0x16 } };
inline constexpr IID IID_ITestObject
    = { 0x35E7566E, 0xF216, 0x4E2F, { 0x84, 0x14, 0x45, 0xA3, 0x53, 0x22, 0x07, 0x1E } };
inline constexpr IID IID_ITestObjectEvents
    = { 0x10146758, 0x347F, 0x4720, { 0x9A, 0xA5, 0x34, 0x70, 0x79, 0xFD, 0x46, 0xF2 } };
inline constexpr CLSID CLSID_TestObject
    = { 0xBBA5CCB3, 0xD221, 0x4072, { 0x9A, 0x91, 0x62, 0x13, 0x95, 0x64, 0xCD, 0x52 } };

struct ITestObject : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Count(LONG value) = 0;
    // AText repeated ACount times, joined by ASeparator, upper-cased when AUpper.
    virtual HRESULT STDMETHODCALLTYPE Combine(
        BSTR text, LONG count, BSTR separator, VARIANT_BOOL upper, BSTR* result)
        = 0;
    // Doubles AValue and repeats AText, in place.
    virtual HRESULT STDMETHODCALLTYPE Twice(LONG* value, BSTR* text) = 0;
    // Fails with AMessage: as a ComError of ACode, or a plain exception for 0.
    virtual HRESULT STDMETHODCALLTYPE Fail(LONG code, BSTR message) = 0;
    // Raises OnChanged(AText, AValue by reference); returns AValue as the sinks left it.
    virtual HRESULT STDMETHODCALLTYPE Raise(BSTR text, LONG value, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Data(VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Data(VARIANT value) = 0;
    // Describes every argument after coercion.
    virtual HRESULT STDMETHODCALLTYPE Mix(
        double real, DATE date, CY money, SHORT small, VARIANT_BOOL flag, VARIANT any, BSTR* result)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Self(ITestObject** value) = 0;
    // AText, "|", then AExtra as text or "missing".
    virtual HRESULT STDMETHODCALLTYPE Note(BSTR text, VARIANT extra, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_When(DATE* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_When(DATE value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Price(CY* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Price(CY value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Active(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Active(VARIANT_BOOL value) = 0;
    // AText cut at each ASeparator: an array of variants holding texts.
    virtual HRESULT STDMETHODCALLTYPE Split(BSTR text, BSTR separator, VARIANT* result) = 0;
    // ACount integers counting up from AStart: an array of variants.
    virtual HRESULT STDMETHODCALLTYPE Range(LONG count, LONG start, VARIANT* result) = 0;
    // The items of a one-dimensional array (of any element type) as texts,
    // joined by ASeparator.
    virtual HRESULT STDMETHODCALLTYPE Join(VARIANT values, BSTR separator, BSTR* result) = 0;

protected:
    ~ITestObject() = default;
};
