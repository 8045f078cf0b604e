#pragma once

#include <string>

#include "platform/ui/modal_result.h"

namespace tavlo::ui {

class Form;

enum class MessageButtons { ok, ok_cancel, yes_no };

// Shows a modal message box owned by `owner` (may be null) and returns the
// button chosen: mrOk, mrCancel, mrYes or mrNo. Closing the box without a
// choice gives mrOk for an OK box, mrCancel for OK/Cancel and mrNo for
// Yes/No. Line breaks in the text ("\r\n" or "\n") start new lines.
ModalResult message_box(const std::string& text, const std::string& caption,
    MessageButtons buttons = MessageButtons::ok, Form* owner = nullptr);

} // namespace tavlo::ui
