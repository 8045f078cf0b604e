#pragma once
// The base of every reference-counted automation object. List the interfaces
// (or the helper bases that implement them) as template arguments; Object
// supplies IUnknown for all of them:
//
//     class TestObject final : public Object<DispatchImpl<ITestObject, &test_object_table>,
//                                            SupportErrorInfoImpl, ProvideClassInfoImpl<&test_object_class>,
//                                            ConnectionPointContainerImpl, ObjectSafetyImpl> { ... };
//
//     ComPtr-free creation: make_object<TestObject>(args...) returns the object
//     with one reference held by the caller.
//
// QueryInterface asks each base in order: a helper base answers through its
// interface_for(riid) member, a plain ABI interface through InterfaceId<I>.
// IUnknown is the first base, which gives the object one identity.
//
// Every live object counts in its own library's object count (each shared
// library has its own counter), which DllCanUnloadNow reads.

#include <atomic>
#include <utility>

#include "platform/com/guard.h"
#include "platform/com/interface_id.h"
#include "platform/com/interfaces.h"

namespace tavlo::com {

// Live automation objects of the library this header is compiled into.
[[gnu::visibility("hidden")]] inline std::atomic<long> g_library_objects { 0 };

inline long library_object_count()
{
    return g_library_objects.load(std::memory_order_relaxed);
}

template <class First, class... Rest> class Object : public First, public Rest... {
public:
    Object() { g_library_objects.fetch_add(1, std::memory_order_relaxed); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        IUnknown* found = nullptr;
        if (riid == IID_IUnknown)
            found = identity();
        else if (!(found = query_base<First>(riid)))
            (void)((found = query_base<Rest>(riid)) || ...);
        if (!found)
            found = query_more(riid);
        if (!found)
            return E_NOINTERFACE;
        found->AddRef();
        *object = found;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return m_references.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

    IUnknown* identity() { return static_cast<First*>(this); }

protected:
    virtual ~Object() { g_library_objects.fetch_sub(1, std::memory_order_relaxed); }

    // Further interfaces a class answers without listing a base (tear-offs,
    // aggregated parts); the pointer is AddRef'd by QueryInterface.
    virtual IUnknown* query_more(REFIID) { return nullptr; }

private:
    template <class Base> IUnknown* query_base(REFIID riid)
    {
        Base* base = this;
        if constexpr (requires { base->interface_for(riid); })
            return base->interface_for(riid);
        else
            return riid == InterfaceId<Base>::value ? base : nullptr;
    }

    std::atomic<ULONG> m_references { 0 };
};

// Creates an object with one reference, owned by the caller.
template <class T, class... Args> T* make_object(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->AddRef();
    return object;
}

// The usual creation function of a class factory: a new object asked for
// riid. A constructor that throws gives its error as error information.
template <class T> HRESULT create_instance(REFIID riid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return guard({}, [&]() -> HRESULT {
        T* object = make_object<T>();
        const HRESULT hr = object->QueryInterface(riid, result);
        object->Release();
        return hr;
    });
}

} // namespace tavlo::com
