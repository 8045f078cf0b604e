#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text_format.h"

namespace tavlo::ui {

// Static text. With auto size (the default) the label takes the size of its
// text (with word wrap: keeps its width and takes the height). A transparent
// label paints no background. "&" marks an accelerator unless
// show_accel_char is off; the accelerator focuses focus_control.
class Label : public Control {
public:
    Label();

    bool auto_size() const { return m_auto_size; }
    void set_auto_size(bool value);
    HAlign alignment() const { return m_alignment; }
    void set_alignment(HAlign alignment);
    VAlign layout() const { return m_layout; }
    void set_layout(VAlign layout);
    bool word_wrap() const { return m_word_wrap; }
    void set_word_wrap(bool value);
    bool transparent() const { return m_transparent; }
    void set_transparent(bool value);
    bool show_accel_char() const { return m_show_accel_char; }
    void set_show_accel_char(bool value);
    Control* focus_control() const { return m_focus_control; }
    void set_focus_control(Control* control) { m_focus_control = control; }

    void paint(Canvas& canvas) override;
    bool accelerate() override;
    char32_t accelerator() const override;

protected:
    void caption_changed() override { adjust_size(); }
    void font_changed() override { adjust_size(); }
    void bounds_changed() override;

private:
    void adjust_size();
    TextFormat format() const;

    bool m_auto_size = true;
    HAlign m_alignment = HAlign::left;
    VAlign m_layout = VAlign::top;
    bool m_word_wrap = false;
    bool m_transparent = false;
    bool m_show_accel_char = true;
    bool m_adjusting = false;
    Control* m_focus_control = nullptr;
};

} // namespace tavlo::ui
