/*
 * Implements the test bridge as a reference-counted automation object whose count lives in an
 * atomic and whose last Release deletes it. QueryInterface answers IUnknown and IDispatch with the
 * IDispatch base. It answers IrwNativeObject only when the object was made native, and it adds a
 * reference on each success. The dispatch calls report no type information, no known names and no
 * members.
 */
#include "tests/karvo/report/fake_bridge.h"

#include "platform/com/interface_id.h"

namespace tavlo::karvo::test {

com::ComPtr<FakeBridge> FakeBridge::make(base::Persistent* object, bool native)
{
    return com::ComPtr<FakeBridge>(new FakeBridge(object, native));
}

HRESULT FakeBridge::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *out = static_cast<IDispatch*>(this);
    else if (m_native && iid == IID_IrwNativeObject)
        *out = static_cast<IrwNativeObject*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG FakeBridge::Release()
{
    // The count is taken from the decrement itself because no member may be read after delete
    // this.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT FakeBridge::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT FakeBridge::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* ids)
{
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

HRESULT FakeBridge::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace tavlo::karvo::test
