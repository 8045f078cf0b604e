#pragma once
// A counted automation object for the runtime's tests: records its reference
// count and answers a property get of its default member with a fixed value.

#include <atomic>

#include "platform/com/api.h"

namespace tavlo::test {

class FakeDispatch final : public IDispatch {
public:
    // Starts with one reference, which the caller owns.
    static FakeDispatch* create() { return new FakeDispatch; }

    // What the default member returns; VT_EMPTY means there is none.
    VARIANT default_value {};
    int invoke_calls = 0;

    ULONG references() const { return m_references; }
    static int live_objects() { return s_live; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        ++invoke_calls;
        if (id != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || default_value.vt == VT_EMPTY)
            return DISP_E_MEMBERNOTFOUND;
        if (!params || params->cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        return result ? VariantCopy(result, &default_value) : S_OK;
    }

private:
    FakeDispatch() { ++s_live; }
    ~FakeDispatch()
    {
        VariantClear(&default_value);
        --s_live;
    }

    std::atomic<ULONG> m_references { 1 };
    static inline std::atomic<int> s_live { 0 };
};

} // namespace tavlo::test
