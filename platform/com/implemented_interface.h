#pragma once

#include "platform/com/interfaces.h"

namespace tavlo::com {

class InterfaceTable;

// An interface a class implements or raises, with its IMPLTYPEFLAG_* flags.
struct ImplementedInterface {
    const InterfaceTable* table;
    INT flags;
};

} // namespace tavlo::com
