/*
 * Turns control-relative mouse and keyboard actions into calls on the owning form's dispatch
 * methods, converting local points to form coordinates on the way. The compound actions (clicks,
 * double clicks, list item clicks, typing) are built from the single-event ones in the order a
 * real device sends them.
 */
#include "platform/ui/input_simulator.h"

#include <stdexcept>

#include "platform/text/ascii_case.h"
#include "platform/text/utf8.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace tavlo::ui {

namespace {

Form& form_of(Control& control)
{
    Form* f = control.form();
    // Input can only be dispatched through a form, so a control not yet placed on one is a usage
    // error.
    if (!f)
        throw std::logic_error("the control is not on a form");
    return *f;
}

// Maps the pressed button to its shift-state flag so a press reports that button as held; any
// other value adds no flag.
ShiftState held(MouseButton button)
{
    switch (button) {
    case MouseButton::left:
        return ssLeft;
    case MouseButton::right:
        return ssRight;
    case MouseButton::middle:
        return ssMiddle;
    }
    return 0;
}

} // namespace

void InputSimulator::mouse_down(Control& control, Point local, MouseButton button, ShiftState shift)
{
    Form& f = form_of(control);
    f.dispatch_mouse_down(control.to_form(local), button, shift | held(button));
}

void InputSimulator::mouse_up(Control& control, Point local, MouseButton button, ShiftState shift)
{
    Form& f = form_of(control);
    // No held flag is added on release, as the button is no longer down.
    f.dispatch_mouse_up(control.to_form(local), button, shift);
}

void InputSimulator::mouse_move(Control& control, Point local, ShiftState shift)
{
    Form& f = form_of(control);
    f.dispatch_mouse_move(control.to_form(local), shift);
}

void InputSimulator::click_at(Control& control, Point local, MouseButton button, ShiftState shift)
{
    // Moving first lets the form see the pointer over the point before the press, as with a real
    // mouse.
    mouse_move(control, local, shift);
    mouse_down(control, local, button, shift);
    mouse_up(control, local, button, shift);
}

void InputSimulator::click(Control& control, MouseButton button, ShiftState shift)
{
    click_at(control, Point { control.width() / 2, control.height() / 2 }, button, shift);
}

void InputSimulator::double_click_at(Control& control, Point local)
{
    click_at(control, local);
    // The second press carries ssDouble (plus the held left flag that mouse_down adds) and has no
    // move before it.
    mouse_down(control, local, MouseButton::left, ssDouble);
    mouse_up(control, local, MouseButton::left);
}

void InputSimulator::double_click(Control& control)
{
    double_click_at(control, Point { control.width() / 2, control.height() / 2 });
}

void InputSimulator::wheel(Control& control, int delta, ShiftState shift)
{
    Form& f = form_of(control);
    f.dispatch_mouse_wheel(
        control.to_form(Point { control.width() / 2, control.height() / 2 }), delta, shift);
}

void InputSimulator::click_item(ListBox& list, int index, ShiftState shift)
{
    if (index < 0 || index >= list.count())
        throw std::out_of_range("no list item " + std::to_string(index));
    // An item outside the visible rows is scrolled to the top so its rectangle lies inside the
    // list; the click lands 4 pixels in from the left at mid-height, e.g. a 14-pixel top row
    // spanning 2 to 16 gives y = 9.
    if (index < list.top_index() || index >= list.top_index() + list.visible_rows())
        list.set_top_index(index);
    const Rect r = list.item_rect(index);
    click_at(list, Point { r.left + 4, (r.top + r.bottom) / 2 }, MouseButton::left, shift);
}

void InputSimulator::press_key(Control& on_form_of, std::uint16_t key, ShiftState shift)
{
    Form& f = form_of(on_form_of);
    f.dispatch_key_down(key, shift);
    f.dispatch_key_up(key, shift);
}

void InputSimulator::text_input(Control& on_form_of, std::string_view utf8)
{
    form_of(on_form_of).dispatch_text_input(utf8);
}

void InputSimulator::type(Control& on_form_of, std::string_view utf8)
{
    Form& f = form_of(on_form_of);
    for (char32_t ch : text::utf8_decode(utf8)) {
        // A keystroke such as Enter may hide the form; the rest of the text is then dropped.
        if (!f.visible())
            return;
        // Printable ASCII goes as key down, key press, key up: lower-case letters use the
        // upper-case key code without shift, capitals add ssShift, and punctuation has no key code
        // so only gets the key press. Control characters and non-ASCII go as committed text.
        if (ch >= 32 && ch < 127) {
            std::uint16_t key = 0;
            ShiftState shift = 0;
            if (ch >= U'a' && ch <= U'z') {
                key = static_cast<std::uint16_t>(text::upper_ascii(ch));
            } else if (ch >= U'A' && ch <= U'Z') {
                key = static_cast<std::uint16_t>(ch);
                shift = ssShift;
            } else if ((ch >= U'0' && ch <= U'9') || ch == U' ') {
                key = static_cast<std::uint16_t>(ch);
            }
            if (key)
                f.dispatch_key_down(key, shift);
            f.dispatch_key_press(ch);
            if (key)
                f.dispatch_key_up(key, shift);
        } else {
            f.dispatch_text_input(text::utf8_encode(ch));
        }
    }
}

} // namespace tavlo::ui
