#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text_format.h"

namespace tavlo::ui {

enum class CheckState { unchecked, checked, grayed };

// A check box with its caption on the right. Clicking, Space or the
// accelerator toggle it; every change of state runs on_click, as the classic
// library does also when the program sets it.
class CheckBox : public Control {
public:
    CheckBox();

    bool checked() const { return m_state == CheckState::checked; }
    void set_checked(bool value) { set_state(value ? CheckState::checked : CheckState::unchecked); }
    CheckState state() const { return m_state; }
    void set_state(CheckState state);
    bool allow_grayed() const { return m_allow_grayed; }
    void set_allow_grayed(bool value) { m_allow_grayed = value; }

    bool can_focus() const override { return true; }
    bool double_click_is_click() const override { return true; }
    void paint(Canvas& canvas) override;
    void click() override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    void key_up(std::uint16_t& key, ShiftState shift) override;
    void mouse_enter() override;
    void mouse_leave() override;
    bool accelerate() override;

private:
    void toggle();

    CheckState m_state = CheckState::unchecked;
    bool m_allow_grayed = false;
    bool m_hot = false;
    bool m_toggling = false;
};

} // namespace tavlo::ui
