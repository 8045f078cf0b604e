#pragma once
// The profile image module of the process: the picture archive of the
// customer profile last chosen by any control instance. Null until a profile
// is chosen; the windows' pictures are read from it.
//
// User-interface thread only; the handle is not locked.

#include "platform/system/resource_module.h"

namespace tavlo::gerlo {

struct CustomerProfile;

const sys::ResourceModuleHandle& profile_image_module();

// Replaces the process's module (null clears it). A module still held
// elsewhere stays loaded until its last holder lets go.
void set_profile_image_module(sys::ResourceModuleHandle module);

// Loads the image archive the profile names: beside the library holding this
// code first, then along TAVLO_RESOURCE_PATH. A missing or damaged archive
// gives a null handle, as the system's loader does; a damaged one is also
// noted in the log, since the windows will then only say that their pictures
// are missing.
sys::ResourceModuleHandle load_profile_image_module(const CustomerProfile& profile);

} // namespace tavlo::gerlo
