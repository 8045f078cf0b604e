#pragma once

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace tavlo::ui {

class Button;
class Label;

// The window of message_box(): the text above a row of buttons named "OK",
// "Cancel", "Yes" and "No" (a modal driver finds them with button()).
class MessageBoxForm : public Form {
public:
    MessageBoxForm(const std::string& text, const std::string& caption, MessageButtons buttons);

    const std::string& text() const { return m_text; }
    MessageButtons buttons() const { return m_buttons; }
    // The button giving that result, or null.
    Button* button(ModalResult result) const;

    std::string modal_kind() const override { return "message_box"; }
    std::string modal_text() const override { return m_text; }
    ModalResult default_modal_result() const override;

private:
    std::string m_text;
    MessageButtons m_buttons;
    Label* m_label = nullptr;
};

} // namespace tavlo::ui
