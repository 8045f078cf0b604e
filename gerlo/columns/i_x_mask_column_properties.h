/*
 * Declares the getter and setter pairs for a mask column's editor settings: alignment, mask text
 * and kind, echo mode, password character, length limit and several flags. Getters write through
 * the pointer they are given, setters take the value, and every call returns an HRESULT. The four
 * text members carry BSTRs under the usual COM ownership rules.
 */
#pragma once
// The dual interface of the mask column-properties object. Its members sit in
// the order of its table (columns_library.cpp), so that calls by slot land right.

#include "platform/com/com.h"

namespace tavlo::gerlo {

struct IXMaskColumnProperties : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlignVert(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignVert(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlwaysShowBlanksAndLiterals(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlwaysShowBlanksAndLiterals(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CaseInsensitive(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CaseInsensitive(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_EchoMode(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_EchoMode(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_EditMask(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_EditMask(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HideSelection(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HideSelection(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IgnoreMaskBlank(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IgnoreMaskBlank(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MaskKind(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MaskKind(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MaxLength(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MaxLength(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PasswordChar(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PasswordChar(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UseLeftAlignmentOnEditing(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ValidateOnEnter(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ValidateOnEnter(VARIANT_BOOL value) = 0;
    // ReadOnly comes last here, after ValidateOnEnter, while the hyperlink interface puts it after
    // AlignVert; moving it up would shift every later slot and break calls made by slot.
    virtual HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) = 0;

protected:
    // Protected and non-virtual, so code holding only the interface cannot delete the object
    // through it; release goes by reference count.
    ~IXMaskColumnProperties() = default;
};

} // namespace tavlo::gerlo
