/*
 * A radio button that paints a themed circle and caption and keeps at most one checked button
 * among the RadioButton siblings of its parent. Arrow keys move the check through the visible,
 * enabled buttons of that group. set_checked fires the click handler itself, while click()
 * suppresses that through m_from_click and fires it once afterwards.
 */
#include "platform/ui/radio_button.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

RadioButton::RadioButton()
{
    set_parent_color(true);
    set_bounds(0, 0, 113, 17);
}

void RadioButton::set_checked(bool value)
{
    // This early return ends the recursion through siblings: unchecking a button that is already
    // clear does nothing and fires no click.
    if (value == m_checked)
        return;
    m_checked = value;
    invalidate();
    if (!value)
        return;
    if (parent()) {
        for (auto& sibling : parent()->children()) {
            auto* radio = dynamic_cast<RadioButton*>(sibling.get());
            if (radio && radio != this)
                radio->set_checked(false);
        }
    }
    // A check made in code fires on_click here; inside click() the flag defers it so the handler
    // runs once, not twice.
    if (!m_from_click)
        Control::click();
}

void RadioButton::click()
{
    m_from_click = true;
    set_checked(true);
    m_from_click = false;
    // Runs even when the button was already checked, because set_checked then returned early.
    Control::click();
}

void RadioButton::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    canvas.fill_rect(r, color());
    // Centres the 13-pixel circle vertically; the default height 17 gives top 2.
    const int top = (height() - 13) / 2;
    const bool enabled = effectively_enabled();
    theme::draw_radio_button(canvas, Rect::from_size(0, top, 13, 13), m_checked, m_hot, enabled);
    canvas.set_font(font());
    if (!enabled)
        canvas.font().set_color(clGrayText);
    canvas.brush().style = BrushStyle::clear;
    TextFormat tf;
    tf.v_align = VAlign::center;
    tf.prefix = true;
    // The caption starts at x 17, past the circle and a gap; the rectangle the text took is what
    // the focus frame surrounds.
    const Rect text = canvas.text_rect(Rect { 17, 0, width(), height() }, caption(), tf);
    canvas.brush().style = BrushStyle::solid;
    if (shows_focus() && !caption().empty())
        theme::draw_focus_rect(canvas, text.inflated(1, 0).intersected(r));
}

bool RadioButton::wants_key(std::uint16_t key, ShiftState) const
{
    // Claims the four arrow keys for this control; key_down uses them to move through the group.
    return key == vk::up || key == vk::down || key == vk::left || key == vk::right;
}

void RadioButton::key_down(std::uint16_t& key, ShiftState shift)
{
    Control::key_down(key, shift);
    if (key == vk::space) {
        click();
        return;
    }
    if (!parent() || (key != vk::up && key != vk::down && key != vk::left && key != vk::right))
        return;
    // Arrows move to the next radio button of the group and check it.
    std::vector<RadioButton*> group;
    for (auto& sibling : parent()->children())
        if (auto* radio = dynamic_cast<RadioButton*>(sibling.get());
            radio && radio->showing() && radio->enabled())
            group.push_back(radio);
    auto it = std::find(group.begin(), group.end(), this);
    // Nothing moves when this button is hidden or disabled, so not in the group, or when it is
    // alone.
    if (it == group.end() || group.size() < 2)
        return;
    const bool forward = key == vk::down || key == vk::right;
    // Wraps around: forward from the last button goes to the first, backward from the first goes
    // to the last.
    RadioButton* next = forward ? (it + 1 == group.end() ? group.front() : *(it + 1))
                                : (it == group.begin() ? group.back() : *(it - 1));
    next->set_focus();
    next->click();
}

void RadioButton::focus_changed(bool gained)
{
    Control::focus_changed(gained);
}

void RadioButton::mouse_enter()
{
    m_hot = true;
    invalidate();
}

void RadioButton::mouse_leave()
{
    m_hot = false;
    invalidate();
}

bool RadioButton::accelerate()
{
    // An accelerator focuses and checks the button, and always returns true.
    set_focus();
    click();
    return true;
}

} // namespace tavlo::ui
