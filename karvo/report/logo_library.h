#pragma once
// The logo library "Pelmo.dll": a resource archive of one bitmap per
// customer logo, found beside this library or along TAVLO_RESOURCE_PATH.

#include <string>

#include "platform/system/resource_module.h"

namespace tavlo::karvo {

inline constexpr const char* logo_library_name = "Pelmo.dll";

// Every report object holds the library while it lives; the objects of one
// process share one loaded copy. A missing or damaged archive gives a null
// handle: reports then simply carry no logos.
sys::ResourceModuleHandle load_logo_library();

// The same, searching `caller_folder` first instead of this library's own
// folder (tests point it at a folder of their own).
sys::ResourceModuleHandle load_logo_library(const std::string& caller_folder);

} // namespace tavlo::karvo
