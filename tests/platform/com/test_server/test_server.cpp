// The test server library: tables, class description, type library, module
// and the four entry points.

#include "tests/platform/com/test_server/test_server.h"

#include "platform/com/server_entry_points.h"
#include "platform/com/table_builder.h"
#include "tests/platform/com/test_server/test_object.h"

using namespace tavlo::com;

// Built once on first use as a function-local static. Optional arguments carry defaults the
// dispatcher fills in, so Combine("x") runs with count 2 and separator "-" and gives "x-x".
const InterfaceTable& test_object_table()
{
    static const InterfaceTable table("ITestObject", IID_ITestObject,
        "Dispatch interface for TestObject Object", InterfaceKind::Dual,
        {
            prop<&ITestObject::get_Name, &ITestObject::put_Name>(1, "Name"),
            prop<&ITestObject::get_Count, &ITestObject::put_Count>(2, "Count"),
            method<&ITestObject::Combine>(3, "Combine",
                { arg("AText"), opt("ACount", 2), opt("ASeparator", u"-"), opt("AUpper", false) })
                .with_help("Repeats a text"),
            method<&ITestObject::Twice>(4, "Twice", { arg("AValue"), arg("AText") }),
            method<&ITestObject::Fail>(5, "Fail", { arg("ACode"), arg("AMessage") }),
            method<&ITestObject::Raise>(6, "Raise", { arg("AText"), arg("AValue") }),
            prop<&ITestObject::get_Data, &ITestObject::put_Data>(7, "Data"),
            method<&ITestObject::Mix>(8, "Mix",
                { arg("AReal"), arg("ADate", VT_DATE), arg("AMoney"), arg("ASmall", VT_I2), flag("AFlag"),
                    arg("AAny") }),
            prop_get<&ITestObject::get_Self>(9, "Self"),
            method<&ITestObject::Note>(10, "Note", { arg("AText"), opt("AExtra") }),
            prop<&ITestObject::get_When, &ITestObject::put_When>(11, "When", VT_DATE),
            prop<&ITestObject::get_Price, &ITestObject::put_Price>(12, "Price"),
            prop<&ITestObject::get_Active, &ITestObject::put_Active>(13, "Active", VT_BOOL),
            method<&ITestObject::Split>(14, "Split", { arg("AText"), opt("ASeparator", u",") }),
            method<&ITestObject::Range>(15, "Range", { arg("ACount"), opt("AStart", 1) }),
            method<&ITestObject::Join>(16, "Join", { arg("AValues"), opt("ASeparator", u",") }),
            prop_get<&TestObject::get_Hidden>(test_hidden_id, "Hidden").late(),
            prop_put<&TestObject::put_Hidden>(test_hidden_id, "Hidden").late(),
            variadic<&TestObject::Gather>(test_gather_id, "Gather").case_sensitive(),
        });
    return table;
}

const InterfaceTable& test_object_events_table()
{
    static const InterfaceTable table("ITestObjectEvents", IID_ITestObjectEvents,
        "Events interface for TestObject Object", InterfaceKind::Dispatch,
        {
            event(
                test_on_changed_id, "OnChanged", { arg("AText", VT_BSTR), arg("AValue", VT_I4 | VT_BYREF) }),
            event(test_on_ping_id, "OnPing"),
        });
    return table;
}

const CoclassInfo& test_object_class()
{
    // Links the default interface with the events interface the class raises.
    static const CoclassInfo coclass("TestObject", CLSID_TestObject, "TestObject Object", test_object_table(),
        &test_object_events_table());
    return coclass;
}

const TypeLibrary& test_type_library()
{
    // Version 1.0 of the library, listing both interfaces and the single class.
    static const TypeLibrary library { "Tavlo", LIBID_TavloTest, 1, 0, "Tavlo Test Library",
        { &test_object_table(), &test_object_events_table() }, { &test_object_class() } };
    return library;
}

ServerModule& test_server_module()
{
    // create_instance<TestObject> is the factory the module uses for this class's identifier.
    static ServerModule module(test_type_library(),
        { ClassEntry { .coclass = &test_object_class(), .create = &create_instance<TestObject> } });
    return module;
}

// Exports the server entry points, all backed by the module above.
TAVLO_SERVER_ENTRY_POINTS(test_server_module)
