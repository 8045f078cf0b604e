#pragma once

#include <string>

#include "platform/ui/modal_result.h"

namespace tavlo::ui {

// One modal run, as the application's modal log keeps it.
struct ModalEvent {
    std::string kind; // "form", "message_box", "save_dialog", "popup_menu"
    std::string caption; // the window's caption
    std::string text; // the message of a box, the chosen file, the chosen item
    ModalResult result = mrNone;
    // False when nothing acted on the window and it closed by default.
    bool driven = false;
};

} // namespace tavlo::ui
