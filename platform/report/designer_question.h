#pragma once
// The designer's question before closing with unsaved changes: Yes saves,
// No closes without saving, Cancel stays. A message box with three answers
// (the kit's boxes offer two); it reports itself as a message box, so modal
// drivers and the modal log treat it as one.
#include <string>

#include "platform/ui/form.h"

namespace tavlo::ui {
class Button;
}

namespace tavlo::report {

class DesignerQuestion : public ui::Form {
public:
    DesignerQuestion(const std::string& text, const std::string& caption);

    const std::string& text() const { return m_text; }
    // The button giving mrYes, mrNo or mrCancel, or null.
    ui::Button* button(ui::ModalResult result) const;

    std::string modal_kind() const override { return "message_box"; }
    std::string modal_text() const override { return m_text; }

    // Asks; closing without a choice answers Cancel.
    static ui::ModalResult ask(const std::string& text, const std::string& caption, ui::Form* owner);

private:
    std::string m_text;
    ui::Button* m_buttons[3] = {};
};

} // namespace tavlo::report
