#pragma once

#include "platform/ui/control.h"
#include "platform/ui/modal_result.h"

namespace tavlo::ui {

// A push button. A click runs on_click and then, when the button has a
// modal result, gives it to its form (which ends a modal form). The default
// button answers Enter, the cancel button Escape; "&" in the caption marks
// its accelerator.
class Button : public Control {
public:
    Button();

    bool is_default() const { return m_default; }
    void set_default(bool value);
    bool cancel() const { return m_cancel; }
    void set_cancel(bool value) { m_cancel = value; }
    ModalResult modal_result() const { return m_modal_result; }
    void set_modal_result(ModalResult result) { m_modal_result = result; }

    bool can_focus() const override { return true; }
    bool double_click_is_click() const override { return true; }
    void paint(Canvas& canvas) override;
    void click() override;
    void mouse_down(MouseButton button, ShiftState shift, Point p) override;
    void mouse_up(MouseButton button, ShiftState shift, Point p) override;
    void mouse_move(ShiftState shift, Point p) override;
    void mouse_enter() override;
    void mouse_leave() override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    void key_up(std::uint16_t& key, ShiftState shift) override;
    bool accelerate() override;

private:
    bool m_default = false;
    bool m_cancel = false;
    ModalResult m_modal_result = mrNone;
    bool m_pressed = false;
    bool m_hot = false;
    bool m_space_down = false;
};

} // namespace tavlo::ui
