#pragma once
// A stand-in for the grid control's bridge object: an automation object that
// hands out a native object through IrwNativeObject, and answers null once
// told the object is gone (as the real bridge does when its grid dies).

#include <atomic>

#include "platform/base/persistent.h"
#include "platform/com/com_ptr.h"
#include "platform/com/interfaces.h"
#include "platform/com/rw_native_object.h"

namespace tavlo::karvo::test {

class FakeBridge final : public IDispatch, public IrwNativeObject {
public:
    // With `native` false the object lacks IrwNativeObject (a foreign object).
    static com::ComPtr<FakeBridge> make(base::Persistent* object, bool native = true);

    void forget() { m_object = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    void* STDMETHODCALLTYPE GetNativeObject() override { return m_object; }

private:
    FakeBridge(base::Persistent* object, bool native)
        : m_object(object)
        , m_native(native)
    { }
    ~FakeBridge() = default;

    base::Persistent* m_object;
    bool m_native;
    std::atomic<ULONG> m_references { 0 };
};

} // namespace tavlo::karvo::test
