/*
 * Checks the type information and registration of the column classes. Each column interface table
 * must keep its members in slot order, with dispatch identifiers counting up from 0xC9. Each class
 * and its default interface must appear in the control's type library with the expected help
 * strings and type flags. The control's server module must write the usual class keys for each
 * prog id. The first three tests take their tables and classes from column_tables and
 * column_classes, so a class added there is checked by them without further change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gerlo/columns/column_ids.h"
#include "gerlo/columns/columns_library.h"
#include "gerlo/control/gerlo_library.h"
#include "platform/com/guid_string.h"
#include "platform/com/registry_store.h"
#include "platform/com/slot_order.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

TEST(ColumnsLibrary, MembersSitInTheirSlots)
{
    // slot_order_problems gives one text per misplaced member, so an empty vector means the table
    // passes, and the table name labels any failure.
    for (const com::InterfaceTable* table : column_tables())
        EXPECT_EQ(com::slot_order_problems(*table), std::vector<std::string> {}) << table->name();
}

// Hosts name members by these identifiers: consecutive from 0xC9 in slot
// order, except the hyperlink interface, which leaves 0xD1 out.
TEST(ColumnsLibrary, DispatchIdsCountFromC9)
{
    for (const com::InterfaceTable* table : column_tables()) {
        DISPID expected = 0xc9;
        // A property's get and put rows share one name and one identifier, so only the first of
        // the two rows advances expected; this needs the two rows to sit next to each other in the
        // table.
        std::string previous;
        for (const com::MemberInfo& member : table->members()) {
            if (member.name == previous)
                continue; // the put row of a property
            // For the hyperlink table this fires when expected reaches 0xD1, so the member in that
            // place must carry 0xD2 and every later one is shifted by one.
            if (table == &x_hyperlink_column_properties_table() && expected == 0xd1)
                ++expected;
            EXPECT_EQ(member.dispid, expected) << table->name() << "." << member.name;
            previous = member.name;
            ++expected;
        }
    }
    // The gap is also checked directly: looking up 0xD1 in the hyperlink table finds no entry.
    EXPECT_EQ(x_hyperlink_column_properties_table().entry(0xd1), nullptr);
}

// In the control's type library beside Tavlo: help strings as hosts see them,
// and the currency class alone a control that is not creatable.
TEST(ColumnsLibrary, ClassesOfTheControlsTypeLibrary)
{
    const com::TypeLibrary& library = gerlo_type_library();
    for (const com::CoclassInfo* coclass : column_classes()) {
        EXPECT_NE(
            std::find(library.coclasses.begin(), library.coclasses.end(), coclass), library.coclasses.end());
        const com::InterfaceTable* table = coclass->default_interface();
        ASSERT_NE(table, nullptr);
        EXPECT_NE(
            std::find(library.interfaces.begin(), library.interfaces.end(), table), library.interfaces.end());
        EXPECT_EQ(table->help(), "Dispatch interface for " + coclass->help()) << coclass->name();
        // Only the currency class must carry TYPEFLAG_FCONTROL; every other column class must be
        // creatable.
        const bool currency = coclass == &x_currency_column_properties_class();
        EXPECT_EQ(coclass->type_flags(), currency ? TYPEFLAG_FCONTROL : TYPEFLAG_FCANCREATE)
            << coclass->name();
    }
    EXPECT_EQ(x_column_class().help(), "XColumn Object");
    EXPECT_EQ(x_check_column_properties_class().help(), "CheckColumnPropertys Object");
    EXPECT_EQ(x_currency_column_properties_class().help(), "XCurrencyColumn Object");
}

// Every class gets the usual keys, the currency class too, and none of them
// the control keys.
TEST(ColumnsLibrary, RegisteredByTheControlsServer)
{
    com::RegistryStore keys;
    // The path given here is what each InprocServer32 default value must read back below.
    gerlo_server_module().write_registration(keys, "/opt/tavlo/libgerlo.so");
    const std::pair<const char*, const CLSID*> classes[] = {
        { "Gerlo.XColumn", &CLSID_XColumn },
        { "Gerlo.XCheckColumnProperties", &CLSID_XCheckColumnProperties },
        { "Gerlo.XTextColumnProperties", &CLSID_XTextColumnProperties },
        { "Gerlo.XHyperlinkColumnProperties", &CLSID_XHyperlinkColumnProperties },
        { "Gerlo.XDateColumnProperties", &CLSID_XDateColumnProperties },
        { "Gerlo.XMaskColumnProperties", &CLSID_XMaskColumnProperties },
        { "Gerlo.XCurrencyColumnProperties", &CLSID_XCurrencyColumnProperties },
    };
    for (const auto& [prog_id, clsid] : classes) {
        const std::string id = com::guid_string(*clsid);
        EXPECT_EQ(keys.value(std::string("HKEY_CLASSES_ROOT\\") + prog_id + "\\CLSID"), id);
        const std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + id;
        EXPECT_EQ(keys.value(key + "\\InprocServer32"), "/opt/tavlo/libgerlo.so") << prog_id;
        EXPECT_EQ(keys.value(key + "\\InprocServer32", "ThreadingModel"), "Apartment") << prog_id;
        // The Control key would mark the class as a control, and it must be absent even for the
        // currency class, whose type flags say control.
        EXPECT_FALSE(keys.key_exists(key + "\\Control")) << prog_id;
    }
}

} // namespace
