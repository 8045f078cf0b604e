#pragma once

#include "platform/ui/control.h"

namespace tavlo::ui {

// A radio button; checking one clears the other radio buttons of the same
// parent. Becoming checked runs on_click.
class RadioButton : public Control {
public:
    RadioButton();

    bool checked() const { return m_checked; }
    void set_checked(bool value);

    bool can_focus() const override { return true; }
    bool double_click_is_click() const override { return true; }
    void paint(Canvas& canvas) override;
    void click() override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    bool wants_key(std::uint16_t key, ShiftState shift) const override;
    void mouse_enter() override;
    void mouse_leave() override;
    bool accelerate() override;
    void focus_changed(bool gained) override;

private:
    bool m_checked = false;
    bool m_hot = false;
    bool m_from_click = false;
};

} // namespace tavlo::ui
