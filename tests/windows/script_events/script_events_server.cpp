// The script-events library: table, class description, type library, module
// and the four entry points.

#include "tests/windows/script_events/script_events_server.h"

#include "platform/com/server_entry_points.h"
#include "platform/com/table_builder.h"
#include "tests/windows/script_events/script_events.h"

using namespace tavlo::com;

// DISPIDs 1 and 2 and the argument names are what late-bound script callers see for the two
// methods.
const InterfaceTable& script_events_table()
{
    // A function-local static, so it is built once on first use and shared by the class and
    // library descriptions.
    static const InterfaceTable table("IScriptEvents", IID_IScriptEvents,
        "Connects script functions to an object's events", InterfaceKind::Dual,
        {
            method<&IScriptEvents::ConnectObject>(
                1, "ConnectObject", { arg("AObject"), arg("APrefix"), arg("AScript") }),
            method<&IScriptEvents::DisconnectObject>(2, "DisconnectObject", { arg("AObject") }),
        });
    return table;
}

const CoclassInfo& script_events_class()
{
    static const CoclassInfo coclass(
        "ScriptEvents", CLSID_ScriptEvents, "Script events connector", script_events_table());
    return coclass;
}

namespace {

const TypeLibrary& script_events_library()
{
    static const TypeLibrary library { "Tavlo", LIBID_TavloScriptEvents, 1, 0, "Tavlo Script Events Library",
        { &script_events_table() }, { &script_events_class() } };
    return library;
}

} // namespace

ServerModule& script_events_module()
{
    // Pairs the class description with create_instance<ScriptEvents>, so creating
    // CLSID_ScriptEvents through this module yields a ScriptEvents.
    static ServerModule module(script_events_library(),
        { ClassEntry { .coclass = &script_events_class(), .create = &create_instance<ScriptEvents> } });
    return module;
}

// Defines the library's exported server entry points over this module.
TAVLO_SERVER_ENTRY_POINTS(script_events_module)
