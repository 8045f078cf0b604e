#pragma once
// One per server library: its type library and classes, the count of
// LockServer locks, the class factories, and registration.
//
// Registration writes, below HKEY_CLASSES_ROOT, for each class:
//   CLSID\{clsid}                      @ = description
//     InprocServer32                   @ = library path, ThreadingModel
//     ProgID, TypeLib, Version         @ = ProgID, {libid}, library version
//     Control, MiscStatus (@ = "0"), MiscStatus\1 (@ = flags in decimal),
//     ToolboxBitmap32 (@ = "path, n")  for controls
//   <ProgID>                           @ = description
//     CLSID                            @ = {clsid}
// for the type library:
//   TypeLib\{libid}\<version>          @ = help string (or name)
//     0\win64                          @ = library path
//     FLAGS (@ = "0"), HELPDIR (@ = library folder)
// and for each interface:
//   Interface\{iid}                    @ = name
//     ProxyStubClsid, ProxyStubClsid32 @ = the automation marshaller
//     TypeLib                          @ = {libid}, Version
// Unregistration removes exactly these (a ProgID or interface key that now
// belongs to someone else is left alone, and TypeLib\{libid} only once no
// version is left below it). Registering again first removes the
// old keys, so nothing stale stays behind.

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/class_entry.h"
#include "platform/com/registry_editor.h"
#include "platform/com/type_library.h"

namespace tavlo::com {

class ServerModule {
public:
    ServerModule(const TypeLibrary& library, std::vector<ClassEntry> classes);
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;

    const TypeLibrary& library() const { return m_library; }
    const std::vector<ClassEntry>& classes() const { return m_classes; }
    std::string prog_id(const ClassEntry& entry) const;
    std::string description(const ClassEntry& entry) const;

    // DllGetClassObject.
    HRESULT get_class_object(REFCLSID clsid, REFIID riid, void** object);
    // DllCanUnloadNow, given the library's live object count.
    HRESULT can_unload_now(long live_objects) const;
    void lock() { ++m_locks; }
    void unlock() { --m_locks; }
    long locks() const { return m_locks; }

    // DllRegisterServer / DllUnregisterServer against the machine's registry
    // (machine_registry.h); failures come with error information, and a failed
    // registration leaves none of its keys behind.
    HRESULT register_server(const std::filesystem::path& library_path) const;
    HRESULT unregister_server() const;

    // Files a library puts in place when it is registered (a template under
    // Common Files, say), called after its keys are written with the
    // library's path; when it throws, the keys are removed again and the
    // registration fails with its message.
    using InstallStep = std::function<void(const std::filesystem::path& library_path)>;
    void set_install_step(InstallStep step) { m_install = std::move(step); }

    // The registry changes themselves. replace_registration removes the old
    // keys and writes new ones; when writing fails it removes what it wrote
    // (a system registry keeps a half-done change) and rethrows.
    void replace_registration(RegistryEditor& registry, const std::filesystem::path& library_path) const;
    void write_registration(RegistryEditor& registry, const std::filesystem::path& library_path) const;
    void remove_registration(RegistryEditor& registry) const;

private:
    const TypeLibrary& m_library;
    std::vector<ClassEntry> m_classes;
    std::atomic<long> m_locks { 0 };
    InstallStep m_install;
};

} // namespace tavlo::com
