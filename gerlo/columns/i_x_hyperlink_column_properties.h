/*
 * Declares the pure virtual getter and setter pairs through which automation hosts reach a
 * hyperlink column's editor settings: alignment, read-only and entry flags, link colour and prefix
 * text. Each getter fills the pointer it is given, each setter takes the new value, and every call
 * reports its outcome as an HRESULT. Lifetime goes by the reference counting that IDispatch
 * inherits from IUnknown.
 */
#pragma once
// The dual interface of the hyperlink column-properties object. Its members sit in
// the order of its table (columns_library.cpp), so that calls by slot land right.

#include "platform/com/com.h"

namespace tavlo::gerlo {

struct IXHyperlinkColumnProperties : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoComplete(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AutoComplete(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoSelect(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AutoSelect(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LinkColor(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_LinkColor(LONG value) = 0;
    // By COM convention a text read hands a new BSTR to the caller, who frees it, while a BSTR
    // passed to the setter stays owned by the caller.
    virtual HRESULT STDMETHODCALLTYPE get_Prefix(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Prefix(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SingleClick(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SingleClick(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) = 0;

protected:
    ~IXHyperlinkColumnProperties() = default;
};

} // namespace tavlo::gerlo
