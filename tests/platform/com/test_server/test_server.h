#pragma once
// The test server's tables, class and module, shared by its sources and by
// the tests that check the tables themselves.

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"
#include "platform/com/server_module.h"
#include "platform/com/type_library.h"

const tavlo::com::InterfaceTable& test_object_table();
const tavlo::com::InterfaceTable& test_object_events_table();
const tavlo::com::CoclassInfo& test_object_class();
const tavlo::com::TypeLibrary& test_type_library();
tavlo::com::ServerModule& test_server_module();

// Dispatch ids of the members reachable by late binding only.
inline constexpr DISPID test_hidden_id = 50;
inline constexpr DISPID test_gather_id = 301;
// Event dispatch ids.
inline constexpr DISPID test_on_changed_id = 1;
inline constexpr DISPID test_on_ping_id = 2;
