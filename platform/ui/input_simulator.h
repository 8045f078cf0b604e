#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/point.h"
#include "platform/ui/shift_state.h"

namespace tavlo::ui {

class Control;
class ListBox;

// Acts on controls as a person would, through the form's input dispatch (so
// focus, capture, filters and events behave as with a real mouse and
// keyboard). Used by tests, modal drivers and script hosts in either backend.
class InputSimulator {
public:
    static void click(Control& control, MouseButton button = MouseButton::left, ShiftState shift = 0);
    static void click_at(
        Control& control, Point local, MouseButton button = MouseButton::left, ShiftState shift = 0);
    static void double_click(Control& control);
    static void double_click_at(Control& control, Point local);
    static void mouse_down(
        Control& control, Point local, MouseButton button = MouseButton::left, ShiftState shift = 0);
    static void mouse_up(
        Control& control, Point local, MouseButton button = MouseButton::left, ShiftState shift = 0);
    static void mouse_move(Control& control, Point local, ShiftState shift = 0);
    static void wheel(Control& control, int delta, ShiftState shift = 0);
    static void click_item(ListBox& list, int index, ShiftState shift = 0);
    // Presses and releases a key (with its control character, if any) on the
    // focused control of the control's form.
    static void press_key(Control& on_form_of, std::uint16_t key, ShiftState shift = 0);
    // Types text: ASCII as key strokes, everything else as committed input
    // (the way an IME delivers Hangul).
    static void type(Control& on_form_of, std::string_view utf8);
    static void text_input(Control& on_form_of, std::string_view utf8);
};

} // namespace tavlo::ui
