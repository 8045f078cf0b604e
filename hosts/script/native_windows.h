#pragma once
// Where the host finds the window of an automation object it is asked to
// show in one of the script's forms (`form.AddObject(object, ...)`). An
// in-process control owns a form of the UI kit; the host needs that form to
// place it in a site of its own and size it.
//
// A control answers the private INativeFormProvider interface with its form;
// objects without it may still be registered here by code of this process
// (the host's own tests).

#include "platform/com/com.h"

namespace tavlo::ui {
class Form;
}

namespace tavlo::script {

class NativeWindows {
public:
    // Records the form that shows `object` (keyed by the object's identity,
    // so any interface of it finds the form). The caller keeps the form alive
    // until it calls unregister_window().
    static void register_window(IUnknown* object, ui::Form& form);
    static void unregister_window(IUnknown* object);

    // The form of the object, or null when it has none.
    static ui::Form* form_of(IUnknown* object);
};

} // namespace tavlo::script
