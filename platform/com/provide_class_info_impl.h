#pragma once

#include "platform/com/coclass_info.h"

namespace tavlo::com {

// IProvideClassInfo: the class's type information, through which a host finds
// the default source interface and the names of its events.
template <const CoclassInfo& (*Coclass)()> class ProvideClassInfoImpl : public IProvideClassInfo {
public:
    IUnknown* interface_for(REFIID riid) { return riid == IID_IProvideClassInfo ? this : nullptr; }

    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = Coclass().type_info();
        return S_OK;
    }

protected:
    ~ProvideClassInfoImpl() = default;
};

} // namespace tavlo::com
