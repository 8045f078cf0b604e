#pragma once

#include "platform/com/interfaces.h"

namespace tavlo::com {

// ISupportErrorInfo: every interface the object answers reports its errors
// through error information (all members go through guard()).
class SupportErrorInfoImpl : public ISupportErrorInfo {
public:
    IUnknown* interface_for(REFIID riid) { return riid == IID_ISupportErrorInfo ? this : nullptr; }

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override
    {
        void* answered = nullptr;
        if (riid == IID_IUnknown || FAILED(QueryInterface(riid, &answered)) || !answered)
            return S_FALSE;
        static_cast<IUnknown*>(answered)->Release();
        return S_OK;
    }

protected:
    ~SupportErrorInfoImpl() = default;
};

} // namespace tavlo::com
