/*
 * Builds a fixed-size dialog with the question text and Yes, No and Cancel buttons, each carrying
 * the modal result that ends the dialog. Yes is the default button and Cancel the cancel button.
 * ask builds one, sets its owner and runs it modally, returning the result.
 */
#include "platform/report/designer_question.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace tavlo::report {

DesignerQuestion::DesignerQuestion(const std::string& text, const std::string& caption)
    : m_text(text)
{
    set_caption(caption);
    set_border_style(ui::BorderStyle::dialog);
    set_position(ui::FormPosition::owner_form_center);
    set_client_size(330, 96);
    auto& label = add<ui::Label>();
    label.set_caption(text);
    label.set_show_accel_char(false);
    label.set_bounds(16, 18, 300, 20);
    const char* captions[3] = { "Yes", "No", "Cancel" };
    const ui::ModalResult results[3] = { ui::mrYes, ui::mrNo, ui::mrCancel };
    for (int i = 0; i < 3; ++i) {
        auto& button = add<ui::Button>();
        button.set_name(captions[i]);
        button.set_caption(captions[i]);
        // The buttons sit 82 apart, with their left edges at 80, 162 and 244.
        button.set_bounds(80 + i * 82, 58, 76, 25);
        button.set_modal_result(results[i]);
        button.set_tab_order(i);
        m_buttons[i] = &button;
    }
    m_buttons[0]->set_default(true);
    m_buttons[2]->set_cancel(true);
}

ui::Button* DesignerQuestion::button(ui::ModalResult result) const
{
    // Matches on each button's current modal result; a result no button gives returns null.
    for (ui::Button* button : m_buttons)
        if (button->modal_result() == result)
            return button;
    return nullptr;
}

ui::ModalResult DesignerQuestion::ask(const std::string& text, const std::string& caption, ui::Form* owner)
{
    DesignerQuestion question(text, caption);
    question.set_owner(owner);
    return question.show_modal();
}

} // namespace tavlo::report
