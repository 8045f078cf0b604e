// Library start-up and object creation: programmatic identifiers and class
// identifiers are looked up in the registry file of the current system root,
// the server library named by InprocServer32 is loaded (and stays loaded: its
// objects may be anywhere in the process) and asked for a class factory.

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/guid_string.h"
#include "platform/com/registry_store.h"
#include "platform/com/system_root.h"
#include "platform/com/text_conversion.h"

namespace {

using tavlo::com::ComError;

// A per-thread count of initialisations, and the apartment model set by the first CoInitializeEx
// on this thread.
thread_local int t_initialized = 0;
thread_local DWORD t_model = COINIT_APARTMENTTHREADED;

// The class identifier in its text form, under HKEY_CLASSES_ROOT\CLSID.
std::string class_key(REFCLSID clsid)
{
    return "HKEY_CLASSES_ROOT\\CLSID\\" + tavlo::com::guid_string(clsid);
}

// Server libraries by path, loaded once per process.
void* load_server(const std::string& path, REFCLSID clsid)
{
    // The mutex and the map are shared by all threads. Each path is opened once and its handle is
    // never closed, so later requests for the same path reuse it.
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(path); it != loaded.end())
        return it->second;
    // RTLD_NOW resolves every symbol at load, so a missing symbol fails here rather than during a
    // later call. RTLD_LOCAL keeps the library's symbols out of the global lookup scope.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror is read at once, before any other dl call can replace its message.
        const char* reason = dlerror();
        throw ComError(CO_E_DLLNOTFOUND,
            "Cannot load the server library \"" + path + "\" of class " + tavlo::com::guid_string(clsid)
                + ": " + (reason ? reason : "unknown error"));
    }
    loaded.emplace(path, handle);
    return handle;
}

// Keeps the server's own error information; gives one when it left none.
void explain_failure(HRESULT hr, const std::string& message)
{
    IErrorInfo* info = nullptr;
    // GetErrorInfo takes the error object off the thread, so it is set again to keep it for the
    // caller.
    if (GetErrorInfo(0, &info) == S_OK && info) {
        SetErrorInfo(0, info);
        info->Release();
        return;
    }
    tavlo::com::set_error(hr, "CoCreateInstance", message);
}

} // namespace

STDAPI CoInitialize(LPVOID reserved)
{
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

STDAPI CoInitializeEx(LPVOID, DWORD flags)
{
    // A nested call must repeat the first call's model; a different model is refused and the count
    // stays unchanged.
    if (t_initialized > 0 && t_model != flags)
        return RPC_E_CHANGED_MODE;
    t_model = flags;
    // The first call gives S_OK and nested calls give S_FALSE; each one is balanced by a
    // CoUninitialize.
    return t_initialized++ == 0 ? S_OK : S_FALSE;
}

STDAPI_(void) CoUninitialize()
{
    // Extra calls are ignored, so the count never goes below zero.
    if (t_initialized > 0)
        --t_initialized;
}

STDAPI CLSIDFromProgID(LPCOLESTR progid, CLSID* clsid)
{
    if (!progid || !clsid)
        return E_INVALIDARG;
    *clsid = IID_NULL;
    return tavlo::com::guard("CLSIDFromProgID", [&] {
        const std::string name = tavlo::com::utf16_to_utf8(progid);
        // A backslash would reach into another key.
        if (name.empty() || name.find('\\') != std::string::npos)
            throw ComError(CO_E_CLASSSTRING, "Invalid class string \"" + name + "\"");
        const auto registry = tavlo::com::RegistryStore::open(tavlo::com::registry_path());
        // The name is used as a subkey: "App.Doc" reads HKEY_CLASSES_ROOT\App.Doc\CLSID.
        const auto text = registry.value("HKEY_CLASSES_ROOT\\" + name + "\\CLSID");
        if (!text)
            throw ComError(CO_E_CLASSSTRING, "No class is registered as \"" + name + "\"");
        const std::u16string wide = tavlo::com::utf8_to_utf16(*text);
        if (FAILED(CLSIDFromString(wide.c_str(), clsid))) {
            *clsid = IID_NULL;
            throw ComError(
                CO_E_CLASSSTRING, "The class \"" + name + "\" has an invalid identifier \"" + *text + "\"");
        }
    });
}

STDAPI ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progid)
{
    if (!progid)
        return E_INVALIDARG;
    *progid = nullptr;
    return tavlo::com::guard("ProgIDFromCLSID", [&] {
        const auto registry = tavlo::com::RegistryStore::open(tavlo::com::registry_path());
        const auto name = registry.value(class_key(clsid) + "\\ProgID");
        if (!name)
            throw ComError(REGDB_E_CLASSNOTREG,
                "Class " + tavlo::com::guid_string(clsid) + " has no programmatic identifier");
        const std::u16string wide = tavlo::com::utf8_to_utf16(*name);
        // The copy includes the terminator and comes from CoTaskMemAlloc, so the caller frees it
        // with CoTaskMemFree.
        auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
        if (!copy)
            throw ComError(E_OUTOFMEMORY, "Out of memory");
        std::memcpy(copy, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
        *progid = copy;
    });
}

STDAPI CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID, REFIID riid, LPVOID* object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    return tavlo::com::guard("CoGetClassObject", [&]() -> HRESULT {
        const std::string name = tavlo::com::guid_string(clsid);
        // Only in-process servers can be loaded; a request for local or remote servers alone is
        // reported as not registered.
        if (!(context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)))
            throw ComError(REGDB_E_CLASSNOTREG, "Class " + name + " is only available in process");
        const auto registry = tavlo::com::RegistryStore::open(tavlo::com::registry_path());
        // The value of InprocServer32 is taken as the path of the server library.
        const auto path = registry.value(class_key(clsid) + "\\InprocServer32");
        if (!path || path->empty())
            throw ComError(REGDB_E_CLASSNOTREG, "Class " + name + " is not registered");
        void* library = load_server(*path, clsid);
        auto entry = reinterpret_cast<DllGetClassObjectFunc>(dlsym(library, "DllGetClassObject"));
        if (!entry)
            throw ComError(
                CO_E_ERRORINDLL, "The library \"" + *path + "\" has no DllGetClassObject entry point");
        // The library's result is returned unchanged. On failure, any error information the
        // library set is kept.
        const HRESULT hr = entry(clsid, riid, object);
        if (FAILED(hr))
            explain_failure(hr, "The library \"" + *path + "\" cannot provide class " + name);
        return hr;
    });
}

STDAPI CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, LPVOID* object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    // Aggregation is refused before the registry is touched.
    if (outer)
        return tavlo::com::set_error(CLASS_E_NOAGGREGATION, "CoCreateInstance",
            "Class " + tavlo::com::guid_string(clsid) + " cannot be aggregated");
    // The factory is obtained through CoGetClassObject, so lookup, loading and error reporting are
    // shared with it.
    IClassFactory* factory = nullptr;
    HRESULT hr
        = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return hr;
    hr = factory->CreateInstance(nullptr, riid, object);
    // The factory is released whether creation succeeded or not; the created object stays usable
    // because server libraries are never unloaded.
    factory->Release();
    if (FAILED(hr))
        explain_failure(hr, "Class " + tavlo::com::guid_string(clsid) + " cannot create an object");
    return hr;
}
