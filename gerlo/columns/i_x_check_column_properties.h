#pragma once
// The dual interface of the check column-properties object. Its members sit in
// the order of its table (columns_library.cpp), so that calls by slot land right.

#include "platform/com/com.h"

namespace tavlo::gerlo {

struct IXCheckColumnProperties : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_NullStyle(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_NullStyle(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlignHorz(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AlignHorz(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ReadOnly(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ReadOnly(VARIANT_BOOL value) = 0;

protected:
    ~IXCheckColumnProperties() = default;
};

} // namespace tavlo::gerlo
