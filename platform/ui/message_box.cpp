/*
 * Runs a modal MessageBoxForm, centred on the owner when the owner is visible and on the screen
 * otherwise.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/message_box_form.h"

namespace tavlo::ui {

ModalResult message_box(
    const std::string& text, const std::string& caption, MessageButtons buttons, Form* owner)
{
    MessageBoxForm box(text, caption, buttons);
    box.set_owner(owner);
    if (owner && owner->visible())
        box.set_position(FormPosition::owner_form_center);
    return box.show_modal();
}

} // namespace tavlo::ui
