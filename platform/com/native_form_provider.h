#pragma once
// A private interface through which an in-process control hands its native
// form of the UI kit to a host in the same process (the script host places
// that form in a site of its own). Not an automation interface: it is only
// called inside one process and thread, and the form stays owned by the
// control. Header only, so a host needs no link to the control's library.

#include "platform/com/com.h"

namespace tavlo::ui {
class Form;
}

inline constexpr IID IID_INativeFormProvider
    = { 0xCB4F1ABF, 0x99F5, 0x4AF7, { 0xB2, 0x83, 0xD5, 0xD0, 0x98, 0x99, 0xAB, 0x5E } };

struct INativeFormProvider : IUnknown {
    // The control's form; valid while the caller holds a reference.
    virtual tavlo::ui::Form* STDMETHODCALLTYPE native_form() = 0;

protected:
    ~INativeFormProvider() = default;
};
