#pragma once
// The private option interface of a bridged automation object: whether its
// published properties are looked up by name. Declared once for every
// library of the process; the slot order and the identifier never change.

#include "platform/com/interface_id.h"
#include "platform/com/interfaces.h"

struct IrwDispatchOptions : IUnknown {
    // TRUE while names are not looked up among the object's published
    // properties (only among the invoker's methods and the owned components).
    virtual BOOL STDMETHODCALLTYPE GetPropertiesHidden() = 0;
    virtual void STDMETHODCALLTYPE SetPropertiesHidden(BOOL hidden) = 0;

protected:
    ~IrwDispatchOptions() = default;
};

// {17124125-C254-4EE8-AD4B-1A879AD290D7}; fixed for good.
inline constexpr IID IID_IrwDispatchOptions
    = { 0x17124125, 0xC254, 0x4EE8, { 0xAD, 0x4B, 0x1A, 0x87, 0x9A, 0xD2, 0x90, 0xD7 } };

namespace tavlo::com {
template <> struct InterfaceId<IrwDispatchOptions> {
    static constexpr const IID& value = IID_IrwDispatchOptions;
};
} // namespace tavlo::com
