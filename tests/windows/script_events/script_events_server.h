#pragma once
// The tables, class and module of the script-events library.

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"
#include "platform/com/server_module.h"

const tavlo::com::InterfaceTable& script_events_table();
const tavlo::com::CoclassInfo& script_events_class();
tavlo::com::ServerModule& script_events_module();
