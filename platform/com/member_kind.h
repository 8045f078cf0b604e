#pragma once

#include "platform/com/types.h"

namespace tavlo::com {

// Values match the DISPATCH_* flags (and INVOKEKIND) where there is one.
enum class MemberKind : WORD {
    Method = DISPATCH_METHOD,
    PropertyGet = DISPATCH_PROPERTYGET,
    PropertyPut = DISPATCH_PROPERTYPUT,
    PropertyPutRef = DISPATCH_PROPERTYPUTREF,
    // Takes any arguments as they come; answers method calls and property reads.
    Variadic = 0x100,
};

} // namespace tavlo::com
