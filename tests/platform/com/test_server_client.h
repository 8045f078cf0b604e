#pragma once
// What the runtime's tests need to drive the test server library the way a
// host does: register it, create "Tavlo.TestObject", call it late-bound.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com.h"
#include "platform/com/com_ptr.h"
#include "platform/com/object.h"
#include "platform/com/variant.h"
#include "tests/support/error_text.h"
#include "tests/support/temp_root.h"

namespace tavlo::test {

using tavlo::com::Bstr;
using tavlo::com::ComPtr;
using tavlo::com::Variant;

inline std::filesystem::path test_server_path()
{
    return bin_dir() / "libtavlo_test_server.so";
}

// Calls an entry point of a server library, loaded the way regsvr loads it.
inline HRESULT call_entry(const std::filesystem::path& library, const char* name)
{
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << "cannot load " << library << ": " << dlerror();
        return E_FAIL;
    }
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(handle, name));
    if (!entry) {
        ADD_FAILURE() << library << " has no " << name;
        return E_FAIL;
    }
    return entry();
}

inline ComPtr<IDispatch> create_test_object()
{
    EXPECT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    CLSID clsid {};
    EXPECT_EQ(CLSIDFromProgID(u"Tavlo.TestObject", &clsid), S_OK) << error_description();
    ComPtr<IDispatch> object;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.put_void()), S_OK)
        << error_description();
    return object;
}

inline DISPID dispid_of(IDispatch* object, const char16_t* name)
{
    LPOLESTR names[] = { const_cast<LPOLESTR>(name) };
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    return id;
}

// A late-bound call: positional arguments in the order the caller writes
// them, then named ones (dispatch id of the parameter, value).
struct CallResult {
    HRESULT hr;
    Variant value;
    UINT arg_err;
};

inline CallResult call(IDispatch* object, DISPID id, WORD flags, const std::vector<VARIANT>& positional = {},
    const std::vector<std::pair<DISPID, VARIANT>>& named = {})
{
    std::vector<VARIANT> arguments;
    std::vector<DISPID> names;
    for (const auto& [name, value] : named) {
        names.push_back(name);
        arguments.push_back(value);
    }
    arguments.insert(arguments.end(), positional.rbegin(), positional.rend());
    DISPPARAMS params { arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
        static_cast<UINT>(names.size()) };
    CallResult result { S_OK, Variant(), ~0u };
    result.hr = object->Invoke(
        id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.value.put(), nullptr, &result.arg_err);
    return result;
}

inline VARIANT i4(LONG value)
{
    VARIANT v {};
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// A sink for events: answers IDispatch only, as a script host's sink does,
// and hands every call to a handler.
class EventSink final : public tavlo::com::Object<IDispatch> {
public:
    std::function<HRESULT(DISPID, DISPPARAMS*, EXCEPINFO*)> handler;
    std::vector<DISPID> calls;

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
        DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO* excep, UINT*) override
    {
        EXPECT_EQ(flags, DISPATCH_METHOD);
        calls.push_back(id);
        return handler ? handler(id, params, excep) : S_OK;
    }
};

} // namespace tavlo::test
