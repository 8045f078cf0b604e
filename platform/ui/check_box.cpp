/*
 * Keeps a three-way check state, draws a themed box with its caption, and turns clicks, Space
 * releases and accelerators into state changes. set_state runs the base click for any real change;
 * m_toggling stops it from doing so when the change comes from click(), so the click event runs
 * only once for each click.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/canvas.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

CheckBox::CheckBox()
{
    set_parent_color(true);
    // Takes its parent's colour and starts at 97 by 17 pixels.
    set_bounds(0, 0, 97, 17);
}

void CheckBox::set_state(CheckState state)
{
    // Setting the current state again does nothing and runs no click event.
    if (state == m_state)
        return;
    m_state = state;
    invalidate();
    if (!m_toggling)
        Control::click();
}

void CheckBox::toggle()
{
    CheckState next = CheckState::checked;
    // The cycle is unchecked to checked, then checked to grayed when allow_grayed is set
    // (otherwise unchecked), then grayed to unchecked.
    if (m_state == CheckState::checked)
        next = m_allow_grayed ? CheckState::grayed : CheckState::unchecked;
    else if (m_state == CheckState::grayed)
        next = CheckState::unchecked;
    m_toggling = true;
    set_state(next);
    m_toggling = false;
}

void CheckBox::click()
{
    toggle();
    Control::click();
}

void CheckBox::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    canvas.fill_rect(r, color());
    // A 13-pixel box, centred vertically at the left edge; the caption starts at x = 17.
    const int top = (height() - 13) / 2;
    const Rect box = Rect::from_size(0, top, 13, 13);
    const bool enabled = effectively_enabled();
    theme::draw_check_box(canvas, box, m_state != CheckState::unchecked, m_hot, enabled);
    if (m_state == CheckState::grayed)
        canvas.fill_rect(box.inflated(-3, -3), rgb_colour(115, 192, 115));
    canvas.set_font(font());
    if (!enabled)
        canvas.font().set_color(clGrayText);
    canvas.brush().style = BrushStyle::clear;
    TextFormat tf;
    tf.v_align = VAlign::center;
    tf.prefix = true;
    const Rect text = canvas.text_rect(Rect { 17, 0, width(), height() }, caption(), tf);
    canvas.brush().style = BrushStyle::solid;
    // The focus rectangle hugs the drawn caption, widened 1 pixel on each side and kept inside the
    // control.
    if (shows_focus() && !caption().empty())
        theme::draw_focus_rect(canvas, text.inflated(1, 0).intersected(r));
}

void CheckBox::key_down(std::uint16_t& key, ShiftState shift)
{
    Control::key_down(key, shift);
}

void CheckBox::key_up(std::uint16_t& key, ShiftState shift)
{
    Control::key_up(key, shift);
    // Toggles when Space is released, not when it is pressed.
    if (key == vk::space)
        click();
}

void CheckBox::mouse_enter()
{
    m_hot = true;
    invalidate();
}

void CheckBox::mouse_leave()
{
    m_hot = false;
    invalidate();
}

bool CheckBox::accelerate()
{
    set_focus();
    click();
    return true;
}

} // namespace tavlo::ui
