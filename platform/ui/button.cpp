/*
 * Draws a push button and turns mouse, Space and accelerator input into click(). m_hot and
 * m_pressed track whether the pointer or Space holds the button down; only when both are set is it
 * painted pressed. click() runs the base click and then passes any modal result to the owning
 * form.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

Button::Button()
{
    // Starts at 75 by 25 pixels at the parent's origin.
    set_bounds(0, 0, 75, 25);
}

void Button::set_default(bool value)
{
    m_default = value;
    invalidate();
}

void Button::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    // Paints the parent's colour behind the themed face, or clBtnFace when there is no parent.
    canvas.fill_rect(r, parent() ? parent()->color() : clBtnFace);
    const bool enabled = effectively_enabled();
    const bool pressed = m_pressed && m_hot;
    Form* f = form();
    // A default button stops showing its default frame while another Button is the form's active
    // control; with an edit focused, it still shows it.
    const bool shows_default
        = m_default && !(f && dynamic_cast<Button*>(f->active_control()) && f->active_control() != this);
    theme::draw_button(canvas, r, pressed, m_hot, shows_default || shows_focus(), enabled);
    canvas.set_font(font());
    if (!enabled)
        canvas.font().set_color(clGrayText);
    canvas.brush().style = BrushStyle::clear;
    TextFormat tf;
    tf.h_align = HAlign::center;
    tf.v_align = VAlign::center;
    tf.prefix = true;
    tf.end_ellipsis = true;
    const int shift = pressed ? 1 : 0;
    // Insets the text 4 by 2 pixels, and moves it one pixel right and down while pressed.
    canvas.text_rect(r.inflated(-4, -2).offset(shift, shift), caption(), tf);
    canvas.brush().style = BrushStyle::solid;
    if (shows_focus())
        theme::draw_focus_rect(canvas, r.inflated(-4, -4));
}

void Button::click()
{
    Control::click();
    if (m_modal_result != mrNone) {
        if (Form* f = form())
            f->set_modal_result(m_modal_result);
    }
}

void Button::mouse_down(MouseButton button, ShiftState shift, Point p)
{
    if (button == MouseButton::left) {
        m_pressed = true;
        m_hot = true;
        invalidate();
    }
    Control::mouse_down(button, shift, p);
}

void Button::mouse_up(MouseButton button, ShiftState shift, Point p)
{
    // Releasing the mouse does not click here; it only clears the pressed look.
    if (button == MouseButton::left) {
        m_pressed = false;
        invalidate();
    }
    Control::mouse_up(button, shift, p);
}

void Button::mouse_move(ShiftState shift, Point p)
{
    const bool inside = Rect { 0, 0, width(), height() }.contains(p);
    if (inside != m_hot) {
        m_hot = inside;
        invalidate();
    }
    Control::mouse_move(shift, p);
}

void Button::mouse_enter()
{
    m_hot = true;
    invalidate();
}

void Button::mouse_leave()
{
    m_hot = false;
    invalidate();
}

void Button::key_down(std::uint16_t& key, ShiftState shift)
{
    Control::key_down(key, shift);
    if (key == vk::space) {
        m_space_down = true;
        m_pressed = m_hot = true;
        invalidate();
    }
}

void Button::key_up(std::uint16_t& key, ShiftState shift)
{
    Control::key_up(key, shift);
    // m_space_down makes a Space release count only when the press also reached this button.
    if (key == vk::space && m_space_down) {
        m_space_down = false;
        m_pressed = m_hot = false;
        invalidate();
        click();
    }
}

bool Button::accelerate()
{
    set_focus();
    click();
    return true;
}

} // namespace tavlo::ui
