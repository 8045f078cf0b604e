#pragma once
// The report object's interface table and class description.

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"

namespace tavlo::karvo {

const com::InterfaceTable& report_table();
const com::CoclassInfo& report_class();

// Reachable by late binding only.
inline constexpr DISPID auto_width_by_band_id = 301;

} // namespace tavlo::karvo
