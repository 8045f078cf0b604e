// Registration and creation across libraries: the test server registers
// itself into the fresh system root, and objects are created through the
// registry as a host creates them.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/com/com_error.h"
#include "platform/com/object_safety_impl.h"
#include "platform/com/registry_store.h"
#include "platform/com/system_root.h"
#include "tests/platform/com/test_server/test_object_interface.h"
#include "tests/platform/com/test_server/test_server.h"
#include "tests/platform/com/test_server_client.h"
#include "tests/support/named_rows.h"

namespace tavlo::test {
namespace {

using tavlo::com::RegistryStore;

const std::string clsid_key = "HKEY_CLASSES_ROOT\\CLSID\\{BBA5CCB3-D221-4072-9A91-62139564CD52}";
// The type library id is kept as text because it appears inside key paths.
const std::string libid_text = "{321C2A8C-8F5A-4DF4-B1D6-7A49C49E6C16}";

// Opens the registry file anew on each call, so it sees what the server library wrote.
RegistryStore registry()
{
    return RegistryStore::open(tavlo::com::registry_path());
}

// A fresh root may have no folder yet, so the folder is created before the whole file is replaced.
void write_registry(const std::string& text)
{
    std::filesystem::create_directories(tavlo::com::system_root());
    std::ofstream(tavlo::com::registry_path()) << text;
}

// Creates the test class in process through the registry, asking for IUnknown.
HRESULT create(IUnknown** object)
{
    return CoCreateInstance(
        CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(object));
}

TEST(ServerRegistration, WritesTheUsualKeys)
{
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    const RegistryStore keys = registry();
    const std::string path = std::filesystem::weakly_canonical(test_server_path()).string();
    // Each row is key, value name and expected data, with "" naming the key's default value. Both
    // library paths are the canonical form of the test server's path.
    const std::vector<std::tuple<std::string, std::string, std::string>> expected {
        { clsid_key, "", "TestObject Object" },
        { clsid_key + "\\InprocServer32", "", path },
        { clsid_key + "\\InprocServer32", "ThreadingModel", "Apartment" },
        { clsid_key + "\\ProgID", "", "Tavlo.TestObject" },
        { clsid_key + "\\TypeLib", "", libid_text },
        { clsid_key + "\\Version", "", "1.0" },
        { "HKEY_CLASSES_ROOT\\Tavlo.TestObject", "", "TestObject Object" },
        { "HKEY_CLASSES_ROOT\\Tavlo.TestObject\\CLSID", "", "{BBA5CCB3-D221-4072-9A91-62139564CD52}" },
        { "HKEY_CLASSES_ROOT\\TypeLib\\" + libid_text + "\\1.0", "", "Tavlo Test Library" },
        { "HKEY_CLASSES_ROOT\\TypeLib\\" + libid_text + "\\1.0\\0\\win64", "", path },
        { "HKEY_CLASSES_ROOT\\Interface\\{35E7566E-F216-4E2F-8414-45A35322071E}", "", "ITestObject" },
        { "HKEY_CLASSES_ROOT\\Interface\\{35E7566E-F216-4E2F-8414-45A35322071E}\\TypeLib", "", libid_text },
        { "HKEY_CLASSES_ROOT\\Interface\\{10146758-347F-4720-9AA5-347079FD46F2}", "", "ITestObjectEvents" },
    };
    // value_or turns a missing value into a marker, so the failure output tells it apart from an
    // empty one.
    for (const auto& [key, name, value] : expected)
        EXPECT_EQ(keys.value(key, name).value_or("<missing>"), value) << key << " " << name;
    // Not a control: no control keys.
    EXPECT_FALSE(keys.key_exists(clsid_key + "\\Control"));
}

TEST(ServerRegistration, UnregisterRemovesExactlyWhatWasWritten)
{
    // Another class and a later version of the same type library are present first. Unregistering
    // must leave both, and the whole file text is compared.
    write_registry("[HKEY_CLASSES_ROOT\\CLSID\\{00000000-1111-2222-3333-444444444444}]\n@=\"Someone else\"\n"
                   "[HKEY_CLASSES_ROOT\\TypeLib\\"
        + libid_text + "\\2.0]\n@=\"A later version\"\n");
    const std::string before = registry().text();
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    // Registering twice leaves one registration.
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    EXPECT_NE(registry().text(), before);
    ASSERT_EQ(call_entry(test_server_path(), "DllUnregisterServer"), S_OK);
    EXPECT_EQ(registry().text(), before);
    // Unregistering what is not there is no error.
    EXPECT_EQ(call_entry(test_server_path(), "DllUnregisterServer"), S_OK);
}

TEST(ServerRegistration, MalformedRegistryFailsRegistrationAndIsKept)
{
    write_registry("[HKEY_CLASSES_ROOT\\X]\nnot a value\n");
    // Registration will not write over a file it cannot read. The description carries the parse
    // error's line, and the file stays exactly as written.
    EXPECT_EQ(call_entry(test_server_path(), "DllRegisterServer"), REGDB_E_READREGDB);
    EXPECT_NE(error_description().find("line 2"), std::string::npos) << error_description();
    std::ifstream in(tavlo::com::registry_path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[HKEY_CLASSES_ROOT\\X]\nnot a value\n");
}

// A registry that refuses every key below one path, as the system's registry
// refuses keys the user may not write.
class RefusingRegistry final : public tavlo::com::RegistryEditor {
public:
    RefusingRegistry(RegistryStore& store, std::string refused)
        : m_store(store)
        , m_refused(std::move(refused))
    { }
    std::optional<std::string> value(std::string_view key, std::string_view name) const override
    {
        return m_store.value(key, name);
    }
    std::vector<std::string> value_names(std::string_view key) const override
    {
        return m_store.value_names(key);
    }
    void set_value(std::string_view key, std::string_view name, std::string_view data) override
    {
        check(key);
        m_store.set_value(key, name, data);
    }
    void create_key(std::string_view key) override
    {
        check(key);
        m_store.create_key(key);
    }
    bool delete_tree(std::string_view key) override { return m_store.delete_tree(key); }
    std::vector<std::string> subkeys(std::string_view key) const override { return m_store.subkeys(key); }

private:
    void check(std::string_view key) const
    {
        if (key.starts_with(m_refused))
            throw tavlo::com::ComError(E_ACCESSDENIED, "Access is denied");
    }
    RegistryStore& m_store;
    std::string m_refused;
};

TEST(ServerRegistration, AFailedRegistrationLeavesNoKeysBehind)
{
    RegistryStore store;
    store.set_value("HKEY_CLASSES_ROOT\\CLSID\\{00000000-1111-2222-3333-444444444444}", "", "Someone else");
    const std::string before = store.text();
    // Interface keys come last: the class and type library keys are written by then.
    RefusingRegistry refusing(store, "HKEY_CLASSES_ROOT\\Interface\\");
    // The refusal must escape as ComError, and the keys written before it must be undone, so the
    // store's text equals the snapshot.
    EXPECT_THROW(test_server_module().replace_registration(refusing, "/opt/tavlo/libtavlo_test_server.so"),
        tavlo::com::ComError);
    EXPECT_EQ(store.text(), before);
}

TEST(Creation, ByProgIdAcrossLibraries)
{
    // The first call initializes the thread, the second only counts and gives S_FALSE, and asking
    // for another threading model is refused. The two successful calls are balanced by the two
    // CoUninitialize calls at the end.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);

    CLSID clsid {};
    // ProgID lookup ignores case. ProgIDFromCLSID returns the registered spelling in memory that
    // the caller frees with CoTaskMemFree.
    ASSERT_EQ(CLSIDFromProgID(u"tavlo.testobject", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_TestObject);
    LPOLESTR progid = nullptr;
    ASSERT_EQ(ProgIDFromCLSID(clsid, &progid), S_OK);
    EXPECT_EQ(std::u16string(progid), u"Tavlo.TestObject");
    CoTaskMemFree(progid);

    ComPtr<IUnknown> object;
    ASSERT_EQ(create(object.put()), S_OK) << error_description();
    for (const IID& iid : { IID_IDispatch, IID_ITestObject, IID_ISupportErrorInfo, IID_IProvideClassInfo,
             IID_IConnectionPointContainer, IID_IObjectSafety }) {
        ComPtr<IUnknown> answered;
        EXPECT_EQ(object->QueryInterface(iid, answered.put_void()), S_OK);
        // Every interface leads back to one identity.
        ComPtr<IUnknown> identity;
        ASSERT_EQ(answered->QueryInterface(IID_IUnknown, identity.put_void()), S_OK);
        EXPECT_EQ(identity.get(), object.get());
    }
    ComPtr<IUnknown> none;
    // An interface the object lacks gives E_NOINTERFACE and leaves the out pointer null.
    EXPECT_EQ(object->QueryInterface(IID_ITypeInfo, none.put_void()), E_NOINTERFACE);
    EXPECT_FALSE(none);

    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(object->QueryInterface(IID_ISupportErrorInfo, support.put_void()), S_OK);
    // Rich error information is claimed for ITestObject but not for ITypeInfo.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ITestObject), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ITypeInfo), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

TEST(Creation, LibraryCountsItsObjectsAndLocks)
{
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    // Earlier tests may have left nothing alive; this one owns what it counts.
    ASSERT_EQ(call_entry(test_server_path(), "DllCanUnloadNow"), S_OK);
    ComPtr<IUnknown> object;
    ASSERT_EQ(create(object.put()), S_OK);
    // One live object keeps the library from unloading; releasing it allows unloading again.
    EXPECT_EQ(call_entry(test_server_path(), "DllCanUnloadNow"), S_FALSE);
    object.reset();
    EXPECT_EQ(call_entry(test_server_path(), "DllCanUnloadNow"), S_OK);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(
                  CLSID_TestObject, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.put_void()),
        S_OK);
    // A server lock counts like a live object even though no object exists.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(call_entry(test_server_path(), "DllCanUnloadNow"), S_FALSE);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(call_entry(test_server_path(), "DllCanUnloadNow"), S_OK);
}

TEST(Creation, ObjectSafetyOptionsPerInterface)
{
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    ComPtr<IUnknown> object;
    ASSERT_EQ(create(object.put()), S_OK);
    ComPtr<IObjectSafety> safety;
    ASSERT_EQ(object->QueryInterface(IID_IObjectSafety, safety.put_void()), S_OK);
    // Both untrusted options are supported. enabled starts at 99 only to show that the call writes
    // 0.
    const DWORD both = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
    DWORD supported = 0;
    DWORD enabled = 99;
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_ITestObject, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, both);
    EXPECT_EQ(enabled, 0u);
    // The second argument is the mask of options to change and the third the ones to turn on; here
    // only the caller option is enabled.
    EXPECT_EQ(
        safety->SetInterfaceSafetyOptions(IID_IDispatch, both, INTERFACESAFE_FOR_UNTRUSTED_CALLER), S_OK);
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    // 0x100 is not among the two supported options, so the request fails with E_FAIL.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 0x100, 0x100), E_FAIL);
    // IClassFactory is not an interface of the object, so it has no options.
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IClassFactory, &supported, &enabled), E_NOINTERFACE);
}

TEST(ServerRegistration, ControlsGetTheControlKeys)
{
    using tavlo::com::ClassEntry;
    // A module built here with the control flag, misc status and toolbox bitmap set, written to an
    // in-memory store rather than the registry file.
    tavlo::com::ServerModule module(test_type_library(),
        { ClassEntry { .coclass = &test_object_class(),
            .prog_id = "Tavlo.Control",
            .control = true,
            .misc_status = 0x12000,
            .toolbox_bitmap = 1 } });
    RegistryStore keys;
    module.write_registration(keys, "/opt/tavlo/libcontrol.so");
    EXPECT_TRUE(keys.key_exists(clsid_key + "\\Control"));
    // The misc status is written in decimal under subkey 1 (0x12000 is 73728), while MiscStatus's
    // default value holds 0.
    EXPECT_EQ(keys.value(clsid_key + "\\MiscStatus"), "0");
    EXPECT_EQ(keys.value(clsid_key + "\\MiscStatus\\1"), "73728");
    // The bitmap value is the library path, a comma and the bitmap number; HELPDIR is the folder
    // that holds the library.
    EXPECT_EQ(keys.value(clsid_key + "\\ToolboxBitmap32"), "/opt/tavlo/libcontrol.so, 1");
    EXPECT_EQ(
        keys.value("HKEY_CLASSES_ROOT\\Tavlo.Control\\CLSID"), "{BBA5CCB3-D221-4072-9A91-62139564CD52}");
    EXPECT_EQ(keys.value("HKEY_CLASSES_ROOT\\TypeLib\\" + libid_text + "\\1.0\\HELPDIR"), "/opt/tavlo");

    module.remove_registration(keys);
    // Removing the registration leaves the store as empty as a new one.
    EXPECT_EQ(keys.text(), RegistryStore().text());
}

TEST(ServerRegistration, InstallStepRunsAfterTheKeysAndUndoesThemWhenItFails)
{
    using tavlo::com::ClassEntry;
    tavlo::com::ServerModule module(test_type_library(),
        { ClassEntry { .coclass = &test_object_class(), .prog_id = "Tavlo.Installing" } });
    std::filesystem::path installed_for;
    // The step gets the library path and reads the registry file, which shows the keys were saved
    // before it ran.
    module.set_install_step([&](const std::filesystem::path& library) {
        installed_for = library;
        EXPECT_TRUE(registry().key_exists("HKEY_CLASSES_ROOT\\Tavlo.Installing")) << "the keys come first";
    });
    ASSERT_EQ(module.register_server("/opt/tavlo/libinstalling.so"), S_OK);
    EXPECT_EQ(installed_for, "/opt/tavlo/libinstalling.so");

    // When the step throws, register_server returns a failing HRESULT instead of throwing, and the
    // keys it wrote are gone.
    module.set_install_step([](const std::filesystem::path&) { throw std::runtime_error("disk full"); });
    EXPECT_NE(module.register_server("/opt/tavlo/libinstalling.so"), S_OK);
    EXPECT_FALSE(registry().key_exists("HKEY_CLASSES_ROOT\\Tavlo.Installing"));
}

// A class that answers IObjectSafety by accepting everything and reporting
// back what it was given.
class Permissive final : public tavlo::com::Object<tavlo::com::ObjectSafetyImpl> {
public:
    // After this call the class accepts every option set and leaves the caller's output words
    // untouched, as the test below expects.
    Permissive() { accept_any_safety_options(); }
};

TEST(ObjectSafety, PermissiveClassLeavesTheCallersWords)
{
    ComPtr<IObjectSafety> safety = ComPtr<IObjectSafety>::adopt(tavlo::com::make_object<Permissive>());
    DWORD supported = 5;
    DWORD enabled = 6;
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, 5u);
    EXPECT_EQ(enabled, 6u);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_ITypeInfo, 0xFFFFFFFF, 0xFFFFFFFF), S_OK);
}

struct CreationFailure {
    std::string name;
    // Registry text written before the attempt ("" for none).
    std::string registry;
    HRESULT expected;
    // Part of the error description.
    std::string message;
};

class CreationFailureTest : public testing::TestWithParam<CreationFailure> { };

// $COM stands for the path of libtavlo_com.so, a real library with no DllGetClassObject entry
// point. An empty registry text writes nothing. Every failure must leave the out pointer null and
// explain itself through error_description.
TEST_P(CreationFailureTest, ReportsAClearError)
{
    const CreationFailure& c = GetParam();
    std::string text = c.registry;
    const std::string marker = "$COM";
    if (auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), (bin_dir() / "libtavlo_com.so").string());
    if (!text.empty())
        write_registry(text);
    ComPtr<IUnknown> object;
    EXPECT_EQ(create(object.put()), c.expected);
    EXPECT_FALSE(object);
    EXPECT_NE(error_description().find(c.message), std::string::npos) << error_description();
}

// The key line for the class's InprocServer32 key; each row appends its default value line.
const std::string server_key
    = "[HKEY_CLASSES_ROOT\\CLSID\\{BBA5CCB3-D221-4072-9A91-62139564CD52}\\InprocServer32]\n";

// Each row fails at a different stage: no class key, a library that cannot be loaded, a library
// without the class-object entry point, and a registry file that does not parse.
INSTANTIATE_TEST_SUITE_P(Cases, CreationFailureTest,
    testing::Values(CreationFailure { "not_registered", "", REGDB_E_CLASSNOTREG,
                        "{BBA5CCB3-D221-4072-9A91-62139564CD52} is not registered" },
        CreationFailure { "library_missing", server_key + "@=\"/nowhere/libgone.so\"\n", CO_E_DLLNOTFOUND,
            "Cannot load the server library \"/nowhere/libgone.so\"" },
        CreationFailure { "not_a_server_library", server_key + "@=\"$COM\"\n", CO_E_ERRORINDLL,
            "has no DllGetClassObject entry point" },
        CreationFailure { "malformed_registry", "[HKEY_CLASSES_ROOT\\CLSID]\n@=\"open\n", REGDB_E_READREGDB,
            "line 2: value: missing closing quote" }),
    tavlo::test::RowName());

TEST(Creation, ProgIdFailures)
{
    CLSID clsid = CLSID_TestObject;
    // A failed lookup resets clsid to IID_NULL and names the ProgID in the description.
    EXPECT_EQ(CLSIDFromProgID(u"Tavlo.NoSuchObject", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsid, IID_NULL);
    EXPECT_NE(error_description().find("Tavlo.NoSuchObject"), std::string::npos);
    // A name that would reach into another key is no programmatic identifier.
    ASSERT_EQ(call_entry(test_server_path(), "DllRegisterServer"), S_OK);
    // A ProgID is a single key name, so one holding backslashes and .. is refused; an empty name
    // is refused too, and null gives E_INVALIDARG.
    EXPECT_EQ(CLSIDFromProgID(u"CLSID\\{BBA5CCB3-D221-4072-9A91-62139564CD52}\\..\\Tavlo.TestObject", &clsid),
        CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromProgID(u"", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromProgID(nullptr, &clsid), E_INVALIDARG);

    ComPtr<IUnknown> outer;
    ASSERT_EQ(create(outer.put()), S_OK);
    IUnknown* inner = nullptr;
    // Passing an outer object asks for aggregation, which the test class refuses with
    // CLASS_E_NOAGGREGATION, leaving inner null.
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, outer.get(), CLSCTX_INPROC_SERVER, IID_IUnknown,
                  reinterpret_cast<void**>(&inner)),
        CLASS_E_NOAGGREGATION);
    EXPECT_EQ(inner, nullptr);
}

} // namespace
} // namespace tavlo::test
