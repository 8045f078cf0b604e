#pragma once
// The private interface through which a bridged automation object hands out
// the native object behind it. Gerlo's object bridge implements it; Karvo
// queries a grid handed to it for this interface to reach the grid itself.
//
// Both libraries are built from this one declaration, so the slot order,
// the calling convention and the identifier below are a contract between
// them: they never change. The interface is not an automation interface and
// is used only inside one process, on the user-interface thread.

#include "platform/com/interface_id.h"
#include "platform/com/interfaces.h"

struct IrwNativeObject : IUnknown {
    // The wrapped object as its tavlo::base::Persistent part (cast the
    // pointer back to that type, check class_name(), then dynamic_cast), or
    // null once the object has been destroyed. No reference is added: the
    // object is the bridge owner's, not the caller's.
    virtual void* STDMETHODCALLTYPE GetNativeObject() = 0;

protected:
    ~IrwNativeObject() = default;
};

// {2F24CCA8-594D-4888-9011-D9CE237E720E}; fixed for good.
inline constexpr IID IID_IrwNativeObject
    = { 0x2F24CCA8, 0x594D, 0x4888, { 0x90, 0x11, 0xD9, 0xCE, 0x23, 0x7E, 0x72, 0x0E } };

namespace tavlo::com {
template <> struct InterfaceId<IrwNativeObject> {
    static constexpr const IID& value = IID_IrwNativeObject;
};
} // namespace tavlo::com
