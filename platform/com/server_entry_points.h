#pragma once
// Defines the four entry points of a server library, in one of its sources:
//
//     tavlo::com::ServerModule& test_server_module();   // the library's module
//     TAVLO_SERVER_ENTRY_POINTS(test_server_module)
//
// DllRegisterServer registers the library under its own absolute path.
// DllCanUnloadNow counts this library's live objects and LockServer locks.

#include "platform/com/module_path.h"
#include "platform/com/object.h"
#include "platform/com/server_module.h"

// A DLL exports only what is marked for export; an ELF library all that is
// not hidden.
#if defined(_WIN32)
#define TAVLO_SERVER_EXPORT __declspec(dllexport)
#else
#define TAVLO_SERVER_EXPORT __attribute__((visibility("default")))
#endif

#define TAVLO_SERVER_ENTRY_POINTS(module_function)                                                           \
    namespace {                                                                                              \
    /* An address inside this library, to find the library's own file. */                                    \
    const char tavlo_server_anchor = 0;                                                                      \
    }                                                                                                        \
    extern "C" TAVLO_SERVER_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object)    \
    {                                                                                                        \
        return module_function().get_class_object(clsid, riid, object);                                      \
    }                                                                                                        \
    extern "C" TAVLO_SERVER_EXPORT HRESULT DllCanUnloadNow()                                                 \
    {                                                                                                        \
        return module_function().can_unload_now(::tavlo::com::library_object_count());                       \
    }                                                                                                        \
    extern "C" TAVLO_SERVER_EXPORT HRESULT DllRegisterServer()                                               \
    {                                                                                                        \
        return module_function().register_server(::tavlo::com::library_path_of(&tavlo_server_anchor));       \
    }                                                                                                        \
    extern "C" TAVLO_SERVER_EXPORT HRESULT DllUnregisterServer()                                             \
    {                                                                                                        \
        return module_function().unregister_server();                                                        \
    }
