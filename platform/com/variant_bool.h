#pragma once
// Booleans at the automation boundary: true is VARIANT_TRUE (-1), never 1,
// and any value but VARIANT_FALSE reads as true.

#include "platform/com/types.h"

namespace tavlo::com {

constexpr VARIANT_BOOL variant_bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

} // namespace tavlo::com
