#pragma once
// IObjectSafety, configured by the class in its constructor: either the
// options each interface supports (and which are enabled at first), or
// accept_any_safety_options() for a class whose both operations succeed and
// change nothing (the getter leaves the caller's words as they were).

#include <vector>

#include "platform/com/interfaces.h"

namespace tavlo::com {

class ObjectSafetyImpl : public IObjectSafety {
public:
    IUnknown* interface_for(REFIID riid) { return riid == IID_IObjectSafety ? this : nullptr; }

    HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(
        REFIID riid, DWORD* supported, DWORD* enabled) override;
    HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID riid, DWORD mask, DWORD enabled) override;

protected:
    ~ObjectSafetyImpl() = default;

    void set_safety_options(const IID& iid, DWORD supported, DWORD enabled = 0);
    void accept_any_safety_options() { m_accept_any = true; }

private:
    struct Options {
        IID iid;
        DWORD supported;
        DWORD enabled;
    };
    Options* find(REFIID riid);

    std::vector<Options> m_options;
    bool m_accept_any = false;
};

} // namespace tavlo::com
