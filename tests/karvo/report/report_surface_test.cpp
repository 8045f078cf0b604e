// The automation surface as hosts see it: member order in the function
// tables, names reachable only by late binding, and what registration writes.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "karvo/datasets/user_data_set_table.h"
#include "karvo/report/i_report.h"
#include "karvo/report/report_table.h"
#include "karvo/report/t_report.h"
#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/guid_string.h"
#include "platform/com/registry_store.h"
#include "platform/com/slot_order.h"
#include "platform/com/system_root.h"
#include "platform/com/text_conversion.h"
#include "platform/com/variant.h"
#include "tests/support/temp_root.h"

namespace tavlo::karvo {
namespace {

using com::ComPtr;

// Runs the platform's slot-order checker over both interface tables. An empty problem list means
// every member sits in the function table slot the checker expects, so a host that calls through
// the table reaches the intended method.
TEST(KarvoTables, MembersSitInTheirFunctionTableSlots)
{
    EXPECT_EQ(com::slot_order_problems(report_table()), std::vector<std::string> {});
    EXPECT_EQ(com::slot_order_problems(user_data_set_table()), std::vector<std::string> {});
}

// Resolves one name through the object's own GetIDsOfNames, using IID_NULL and locale 0, and
// returns the id it writes. The id starts as DISPID_UNKNOWN, which is the value the case table
// expects for a name the object does not know.
DISPID id_of(IDispatch& object, const char16_t* name)
{
    LPOLESTR names[] = { const_cast<LPOLESTR>(name) };
    DISPID id = DISPID_UNKNOWN;
    object.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    return id;
}

// Contract members run from 201 to 225 in the order of the table, and 301 belongs to the
// late-bound member. The two lowercase rows pin down the case rule: "getvariable" still yields
// 208, while "autowidthbyband" yields DISPID_UNKNOWN.
TEST(KarvoTables, DispatchIdsOfTheContract)
{
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    struct Case {
        const char16_t* name;
        DISPID id;
    };
    const Case cases[] = {
        { u"SetVariable", 201 },
        { u"LoadFromFile", 202 },
        { u"SetHandle", 203 },
        { u"SetLS", 204 },
        { u"AddSQL", 205 },
        { u"ShowDesigner", 206 },
        { u"ShowPreview", 207 },
        { u"GetVariable", 208 },
        { u"Clear", 209 },
        { u"SetGrid", 210 },
        { u"AddGridData", 211 },
        { u"CreateUserDataSet", 212 },
        { u"BaseSeq", 213 },
        { u"AddAccountLineBox", 214 },
        { u"PageHeaderVisible", 215 },
        { u"Orientation", 216 },
        { u"DateSeparator", 217 },
        { u"SetReportCompoProp", 218 },
        { u"SetLanguage", 219 },
        { u"DefaultFontName", 220 },
        { u"Print", 221 },
        { u"AddCrossTab", 222 },
        { u"SetReportLogo", 223 },
        { u"SetMemoVisible", 224 },
        { u"SetMemoWidth", 225 },
        // Ordinary names ignore case, the late-bound one does not.
        { u"getvariable", 208 },
        { u"AutoWidthByBand", 301 },
        { u"autowidthbyband", DISPID_UNKNOWN },
    };
    // The UTF-16 name is converted to UTF-8 for the failure message, so a failing row shows which
    // name it was.
    for (const Case& c : cases)
        EXPECT_EQ(id_of(*report, c.name), c.id) << com::utf16_to_utf8(c.name);
}

// Builds the type information from each of the report and user data set tables. Asking that type
// information for AutoWidthByBand or AddValues must give DISP_E_UNKNOWNNAME. The report object
// itself resolves AutoWidthByBand to 301 in the test above, so such names reach a host only by
// asking a live object.
TEST(KarvoTables, LateBoundMembersStayOutOfTheTypeInformation)
{
    for (const com::InterfaceTable* table : { &report_table(), &user_data_set_table() }) {
        ComPtr<ITypeInfo> info = ComPtr<ITypeInfo>::adopt(table->dispatch_type_info());
        for (const char16_t* name : { u"AutoWidthByBand", u"AddValues" }) {
            LPOLESTR names[] = { const_cast<LPOLESTR>(name) };
            MEMBERID id = 0;
            EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), DISP_E_UNKNOWNNAME);
        }
    }
}

// The library under test is looked up in the test binary directory.
std::filesystem::path karvo_library()
{
    return test::bin_dir() / "libkarvo.so";
}

// Loads the library and calls one of its exported no-argument functions by name, returning that
// function's HRESULT. RTLD_NOW resolves every symbol at load time, so a broken dependency fails
// here. A failed load or a missing symbol records a non-fatal failure and returns E_FAIL, so the
// callers' ASSERT_EQ against S_OK also stops the test.
HRESULT call_entry(const char* name)
{
    void* handle = dlopen(karvo_library().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << "cannot load " << karvo_library() << ": " << dlerror();
        return E_FAIL;
    }
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(handle, name));
    if (!entry) {
        ADD_FAILURE() << "no entry point " << name;
        return E_FAIL;
    }
    return entry();
}

// Registers through the library's own entry point, then reads the default value (the empty name)
// of each expected key. These are the program id keys with their description and CLSID subkey, the
// report class's InprocServer32 path and threading model, type library version 1.0, and both
// interface keys. Unregistering must then leave no value at the report's program id key.
TEST(KarvoRegistration, RegistersBothClassesUnderTheLibraryName)
{
    ASSERT_EQ(call_entry("DllRegisterServer"), S_OK);
    const auto registry = com::RegistryStore::open(com::registry_path());
    const std::string report_clsid = com::guid_string(CLSID_Report);
    const std::string dataset_clsid = com::guid_string(CLSID_UserDataSet);
    const std::string libid = com::guid_string(LIBID_XQuarnRPT);
    // The expected path is weakly_canonical, so the check compares against the resolved library
    // path rather than the one assembled from bin_dir.
    const std::string path = std::filesystem::weakly_canonical(karvo_library()).string();
    const std::vector<std::tuple<std::string, std::string>> expected {
        { "HKEY_CLASSES_ROOT\\XQuarnRPT.Report", "Report Object" },
        { "HKEY_CLASSES_ROOT\\XQuarnRPT.Report\\CLSID", report_clsid },
        { "HKEY_CLASSES_ROOT\\XQuarnRPT.UserDataSet", "UserDataSet Object" },
        { "HKEY_CLASSES_ROOT\\XQuarnRPT.UserDataSet\\CLSID", dataset_clsid },
        { "HKEY_CLASSES_ROOT\\CLSID\\" + report_clsid + "\\InprocServer32", path },
        { "HKEY_CLASSES_ROOT\\TypeLib\\" + libid + "\\1.0", "QuarnRPT Library" },
        { "HKEY_CLASSES_ROOT\\Interface\\" + com::guid_string(IID_IReport), "IReport" },
        { "HKEY_CLASSES_ROOT\\Interface\\" + com::guid_string(IID_IUserDataSet), "IUserDataSet" },
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(registry.value(key, ""), value) << key;
    EXPECT_EQ(
        registry.value("HKEY_CLASSES_ROOT\\CLSID\\" + report_clsid + "\\InprocServer32", "ThreadingModel"),
        "Apartment");

    ASSERT_EQ(call_entry("DllUnregisterServer"), S_OK);
    // The store is reopened after unregistering; the report's program id key must now yield
    // nullopt.
    EXPECT_EQ(com::RegistryStore::open(com::registry_path()).value("HKEY_CLASSES_ROOT\\XQuarnRPT.Report", ""),
        std::nullopt);
}

// Walks the path a client takes: resolve the program id to a CLSID, then create the object
// in-process asking for IReport. It stores the integer 5 under variable X as a VARIANT and reads
// it back through GetVariable as the BSTR text "5".
TEST(KarvoRegistration, CreatesTheReportObjectByItsProgrammaticIdentifier)
{
    ASSERT_EQ(call_entry("DllRegisterServer"), S_OK);
    CLSID clsid {};
    ASSERT_EQ(CLSIDFromProgID(u"XQuarnRPT.Report", &clsid), S_OK);
    ComPtr<IReport> report;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IReport, report.put_void()), S_OK);
    const com::Bstr key(u"X");
    ASSERT_EQ(report->SetVariable(key.get(), com::Variant(5).value()), S_OK);
    com::Bstr value;
    ASSERT_EQ(report->GetVariable(key.get(), value.put()), S_OK);
    EXPECT_EQ(value.to_utf8(), "5");
}

} // namespace
} // namespace tavlo::karvo
