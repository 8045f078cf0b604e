#pragma once
// The user dataset's interface table and class description.

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"

namespace tavlo::karvo {

const com::InterfaceTable& user_data_set_table();
const com::CoclassInfo& user_data_set_class();

// Reachable by late binding only.
inline constexpr DISPID add_values_id = 300;

} // namespace tavlo::karvo
