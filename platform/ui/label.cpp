/*
 * Draws static text and, with auto size on, resizes itself to the measured text. Caption, font,
 * bounds, wrap and accelerator changes all go through adjust_size, and format gathers the settings
 * into the one TextFormat used both to measure and to paint.
 */
#include "platform/ui/label.h"

#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/picture.h"

namespace tavlo::ui {

Label::Label()
{
    set_parent_color(true);
    set_tab_stop(false);
    set_bounds(0, 0, 30, 13);
}

TextFormat Label::format() const
{
    TextFormat tf;
    tf.h_align = m_alignment;
    tf.v_align = m_layout;
    tf.word_break = m_word_wrap;
    tf.prefix = m_show_accel_char;
    return tf;
}

void Label::adjust_size()
{
    if (!m_auto_size || m_adjusting)
        return;
    // bounds_changed calls adjust_size, so if set_bounds below reports through it, the flag makes
    // that nested call return at once.
    m_adjusting = true;
    Picture scratch(1, 1);
    Canvas canvas(scratch);
    canvas.set_font(font());
    // An empty caption is measured as one space to get a line height; its width is then zeroed.
    const std::string& text = caption().empty() ? std::string(" ") : caption();
    if (m_word_wrap) {
        // With word wrap the current width is the wrap limit and only the height follows the text.
        const Size s = canvas.measure_text(width(), text, format());
        set_bounds(left(), top(), width(), s.height);
    } else {
        Size s = canvas.measure_text(0, text, format());
        if (caption().empty())
            s.width = 0;
        set_bounds(left(), top(), s.width, s.height);
    }
    m_adjusting = false;
}

void Label::bounds_changed()
{
    // An auto-sized label keeps the size of its text whatever it is given.
    adjust_size();
}

void Label::set_auto_size(bool value)
{
    m_auto_size = value;
    adjust_size();
}

void Label::set_alignment(HAlign alignment)
{
    m_alignment = alignment;
    invalidate();
}

void Label::set_layout(VAlign layout)
{
    m_layout = layout;
    invalidate();
}

void Label::set_word_wrap(bool value)
{
    m_word_wrap = value;
    adjust_size();
    invalidate();
}

void Label::set_transparent(bool value)
{
    m_transparent = value;
    invalidate();
}

void Label::set_show_accel_char(bool value)
{
    m_show_accel_char = value;
    adjust_size();
    invalidate();
}

void Label::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    if (!m_transparent)
        canvas.fill_rect(r, color());
    canvas.set_font(font());
    if (!effectively_enabled())
        canvas.font().set_color(clGrayText);
    canvas.brush().style = BrushStyle::clear;
    canvas.text_rect(r, caption(), format());
    canvas.brush().style = BrushStyle::solid;
}

char32_t Label::accelerator() const
{
    // No accelerator is reported unless there is a control for it to focus.
    return m_show_accel_char && m_focus_control ? Control::accelerator() : 0;
}

// Fails when there is no focus control or it does not take the focus.
bool Label::accelerate()
{
    return m_focus_control && m_focus_control->set_focus();
}

} // namespace tavlo::ui
