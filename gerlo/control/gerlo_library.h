#pragma once
// The Gerlo server's tables, control class, type library and module, shared
// by the server library's entry points and the tests.

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"
#include "platform/com/server_module.h"
#include "platform/com/type_library.h"

namespace tavlo::gerlo {

const com::InterfaceTable& tavlo_table();
const com::InterfaceTable& tavlo_events_table();
const com::CoclassInfo& tavlo_class();
const com::TypeLibrary& gerlo_type_library();
com::ServerModule& gerlo_server_module();

// Dispatch ids of ITavloEvents.
inline constexpr DISPID ON_ACTIVATE_ID = 0xc9;
inline constexpr DISPID ON_CLICK_ID = 0xca;
inline constexpr DISPID ON_CREATE_ID = 0xcb;
inline constexpr DISPID ON_DBL_CLICK_ID = 0xcc;
inline constexpr DISPID ON_DESTROY_ID = 0xcd;
inline constexpr DISPID ON_DEACTIVATE_ID = 0xce;
inline constexpr DISPID ON_KEY_PRESS_ID = 0xcf;
inline constexpr DISPID ON_PAINT_ID = 0xd0;
inline constexpr DISPID ON_SELECTION_CHANGED_ID = 0xd1;
inline constexpr DISPID ON_NEXT_PAGE_ID = 0xd2;
inline constexpr DISPID ON_LOAD_FINISH_ID = 0xd3;

// Late-bound only: the record count below which reaching the last record
// raises OnNextPage.
inline constexpr DISPID NEXT_PAGE_LIMIT_ID = 0x200;

} // namespace tavlo::gerlo
