#pragma once

#include "platform/com/variant.h"

namespace tavlo::karvo {

// A value a host passed, to keep after the call: by-reference variants are
// copied through to what they point at, since the caller's storage ends with
// the call. Throws com::ComError when the value cannot be copied.
com::Variant copy_of_host_value(const VARIANT& value);

} // namespace tavlo::karvo
