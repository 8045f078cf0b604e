/*
 * Implements a server library's module: it hands out class factories by CLSID, tells whether the
 * library may unload, and writes or removes the library's registry keys. get_class_object searches
 * the class entries for a coclass with the asked CLSID and returns a new ClassFactory through the
 * requested interface. can_unload_now combines the live object count it is given with the lock
 * count kept by lock and unlock. Registration runs replace_registration, which removes old keys,
 * writes new ones, and removes them again when writing throws; register_server then runs the
 * optional install step and undoes the keys if that step throws.
 */
#include "platform/com/server_module.h"

#include "platform/com/class_factory.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/guid_string.h"
#include "platform/com/machine_registry.h"
#include "platform/text/ascii_case.h"

namespace tavlo::com {

namespace {

// Every key starts with this root name plus a backslash, so the RegistryEditor always receives a
// full path that names its root key.
const std::string classes_root = "HKEY_CLASSES_ROOT\\";
// The automation marshaller, proxy and stub of every dual and dispatch interface.
const std::string automation_marshaller = "{00020424-0000-0000-C000-000000000046}";

// Registry values are UTF-8, whatever the system's own path encoding.
std::string utf8_path(const std::filesystem::path& path)
{
    // u8string yields char8_t units; copying them one by one into a std::string keeps the UTF-8
    // bytes unchanged.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A ProgID becomes a key directly below HKEY_CLASSES_ROOT. An empty ProgID would name the root
// prefix itself, and a backslash would nest the key below another one, so both are rejected before
// any value for that class is written.
void check_prog_id(const std::string& prog_id)
{
    if (prog_id.empty() || prog_id.find('\\') != std::string::npos)
        throw ComError(SELFREG_E_CLASS, "Invalid programmatic identifier \"" + prog_id + "\"");
}

} // namespace

ServerModule::ServerModule(const TypeLibrary& library, std::vector<ClassEntry> classes)
    : m_library(library)
    , m_classes(std::move(classes))
{ }

// An explicit ProgID wins. Otherwise the library name and the coclass name are joined with a dot:
// library "Sheets" and coclass "Grid" give "Sheets.Grid". With no coclass the result is "Sheets.",
// which still passes check_prog_id.
std::string ServerModule::prog_id(const ClassEntry& entry) const
{
    if (!entry.prog_id.empty())
        return entry.prog_id;
    return m_library.name + "." + (entry.coclass ? entry.coclass->name() : std::string());
}

// Falls back to the coclass's help string, and to empty text when the entry has no coclass.
std::string ServerModule::description(const ClassEntry& entry) const
{
    if (!entry.description.empty())
        return entry.description;
    return entry.coclass ? entry.coclass->help() : std::string();
}

HRESULT ServerModule::get_class_object(REFCLSID clsid, REFIID riid, void** object)
{
    // object is cleared before the search, so it is null on every failing path, including the
    // no-match path.
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ClassEntry& entry : m_classes) {
        // Entries without a coclass can never match. When two entries share a CLSID, the first one
        // wins.
        if (!entry.coclass || entry.coclass->clsid() != clsid)
            continue;
        return guard(prog_id(entry), [&]() -> HRESULT {
            // Release drops this function's own reference once QueryInterface has run. On success
            // the factory lives on through the pointer stored in object; on failure nothing else
            // holds it.
            ClassFactory* factory = make_object<ClassFactory>(*this, entry);
            const HRESULT hr = factory->QueryInterface(riid, object);
            factory->Release();
            return hr;
        });
    }
    // Reached when no entry matches; the error names the asked CLSID.
    return set_error(CLASS_E_CLASSNOTAVAILABLE, m_library.name,
        "The library " + m_library.name + " has no class " + guid_string(clsid));
}

HRESULT ServerModule::can_unload_now(long live_objects) const
{
    // Returns S_OK only when there are no live objects and no LockServer locks at the same time;
    // any other count, including a negative one, gives S_FALSE.
    return live_objects == 0 && m_locks == 0 ? S_OK : S_FALSE;
}

void ServerModule::write_registration(
    RegistryEditor& registry, const std::filesystem::path& library_path) const
{
    // The path, libid and version text are computed once and reused for every class, the type
    // library and every interface.
    const std::string path = utf8_path(library_path);
    const std::string libid = guid_string(m_library.libid);
    const std::string version = m_library.version_text();

    for (const ClassEntry& entry : m_classes) {
        // remove_registration skips such entries, but writing throws. replace_registration then
        // removes whatever this loop had already written for earlier classes.
        if (!entry.coclass)
            throw ComError(SELFREG_E_CLASS, "A class of " + m_library.name + " has no description");
        const std::string id = prog_id(entry);
        check_prog_id(id);
        const std::string text = description(entry);
        const std::string key = classes_root + "CLSID\\" + guid_string(entry.coclass->clsid());
        registry.set_value(key, "", text);
        registry.set_value(key + "\\InprocServer32", "", path);
        registry.set_value(key + "\\InprocServer32", "ThreadingModel", entry.threading_model);
        registry.set_value(key + "\\ProgID", "", id);
        registry.set_value(key + "\\TypeLib", "", libid);
        registry.set_value(key + "\\Version", "", version);
        // Only controls get these keys. MiscStatus\1 holds the flags in decimal, so misc_status
        // 131473 is written as "131473". The toolbox bitmap is written only for a positive
        // resource number n, as "path, n".
        if (entry.control) {
            registry.create_key(key + "\\Control");
            registry.set_value(key + "\\MiscStatus", "", "0");
            registry.set_value(key + "\\MiscStatus\\1", "", std::to_string(entry.misc_status));
            if (entry.toolbox_bitmap > 0)
                registry.set_value(
                    key + "\\ToolboxBitmap32", "", path + ", " + std::to_string(entry.toolbox_bitmap));
        }
        // The ProgID key points back to the CLSID. remove_registration reads this value to decide
        // whether the ProgID still belongs to this class.
        registry.set_value(classes_root + id, "", text);
        registry.set_value(classes_root + id + "\\CLSID", "", guid_string(entry.coclass->clsid()));
    }

    // The version is a subkey of the libid, so several versions can sit side by side. The library
    // path goes under locale 0.
    const std::string library_key = classes_root + "TypeLib\\" + libid + "\\" + version;
    registry.set_value(library_key, "", m_library.help.empty() ? m_library.name : m_library.help);
    registry.set_value(library_key + "\\0\\win64", "", path);
    registry.set_value(library_key + "\\FLAGS", "", "0");
    registry.set_value(library_key + "\\HELPDIR", "", utf8_path(library_path.parent_path()));

    // Each interface's TypeLib value records this libid. remove_registration uses it to leave
    // alone an interface that another library has registered since.
    for (const InterfaceTable* table : m_library.interfaces) {
        const std::string key = classes_root + "Interface\\" + guid_string(table->iid());
        registry.set_value(key, "", table->name());
        registry.set_value(key + "\\ProxyStubClsid", "", automation_marshaller);
        registry.set_value(key + "\\ProxyStubClsid32", "", automation_marshaller);
        registry.set_value(key + "\\TypeLib", "", libid);
        registry.set_value(key + "\\TypeLib", "Version", version);
    }
}

// CLSID keys are deleted outright. A ProgID key is deleted only when its CLSID value is missing or
// equals this class's CLSID, compared ignoring case.
void ServerModule::remove_registration(RegistryEditor& registry) const
{
    const std::string libid = guid_string(m_library.libid);
    for (const ClassEntry& entry : m_classes) {
        if (!entry.coclass)
            continue;
        const std::string clsid = guid_string(entry.coclass->clsid());
        registry.delete_tree(classes_root + "CLSID\\" + clsid);
        const std::string id = prog_id(entry);
        // A ProgID that check_prog_id would reject is skipped, so an empty or nested name never
        // deletes the classes root itself or a key below another key.
        if (id.empty() || id.find('\\') != std::string::npos)
            continue;
        const auto owner = registry.value(classes_root + id + "\\CLSID");
        if (!owner || text::same_text_ignoring_case(*owner, clsid))
            registry.delete_tree(classes_root + id);
    }
    // Only this version's subkey is removed unconditionally. The libid key goes only once it has
    // no subkeys and no values left.
    const std::string library_key = classes_root + "TypeLib\\" + libid;
    registry.delete_tree(library_key + "\\" + m_library.version_text());
    // Other versions of the library may still be registered below it.
    if (registry.subkeys(library_key).empty() && registry.value_names(library_key).empty())
        registry.delete_tree(library_key);
    for (const InterfaceTable* table : m_library.interfaces) {
        const std::string key = classes_root + "Interface\\" + guid_string(table->iid());
        const auto owner = registry.value(key + "\\TypeLib");
        if (!owner || text::same_text_ignoring_case(*owner, libid))
            registry.delete_tree(key);
    }
}

void ServerModule::replace_registration(
    RegistryEditor& registry, const std::filesystem::path& library_path) const
{
    // Removing first matters when a class's entry changes: a class that is no longer a control
    // would otherwise keep its old Control, MiscStatus and ToolboxBitmap32 keys.
    remove_registration(registry);
    try {
        write_registration(registry, library_path);
    } catch (...) {
        try {
            remove_registration(registry);
        } catch (...) {
            // The write's error is the one to report.
        }
        // The bare throw rethrows the write's exception, not any exception from the cleanup.
        throw;
    }
}

HRESULT ServerModule::register_server(const std::filesystem::path& library_path) const
{
    return guard(m_library.name, [&] {
        // An empty path means the library's own file could not be found, and registering an empty
        // InprocServer32 path is refused.
        if (library_path.empty())
            throw ComError(SELFREG_E_CLASS, "Cannot find the file of the library " + m_library.name);
        edit_machine_registry(
            [&](RegistryEditor& registry) { replace_registration(registry, library_path); });
        // The install step runs only after the registry edit has completed. If it throws, a second
        // registry edit removes the keys and the exception is rethrown to guard.
        if (!m_install)
            return;
        try {
            m_install(library_path);
        } catch (...) {
            edit_machine_registry([&](RegistryEditor& registry) { remove_registration(registry); });
            throw;
        }
    });
}

HRESULT ServerModule::unregister_server() const
{
    return guard(m_library.name,
        [&] { edit_machine_registry([&](RegistryEditor& registry) { remove_registration(registry); }); });
}

} // namespace tavlo::com
