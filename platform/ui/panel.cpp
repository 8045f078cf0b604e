/*
 * Paints a panel: its colour fills the whole control, with an optional raised or lowered bevel and
 * a caption aligned as set.
 */
#include "platform/ui/panel.h"

#include "platform/ui/canvas.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

Panel::Panel()
{
    set_bounds(0, 0, 185, 41);
}

void Panel::set_bevel_outer(Bevel bevel)
{
    m_bevel_outer = bevel;
    invalidate();
}

void Panel::set_alignment(HAlign alignment)
{
    m_alignment = alignment;
    invalidate();
}

void Panel::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    canvas.fill_rect(r, color());
    if (m_bevel_outer != Bevel::none)
        theme::draw_bevel(canvas, r, m_bevel_outer == Bevel::raised);
    // The caption is inset by 2 pixels, centred vertically and drawn with a clear brush, so the
    // fill shows behind it.
    if (!caption().empty()) {
        canvas.set_font(font());
        canvas.brush().style = BrushStyle::clear;
        TextFormat tf;
        tf.h_align = m_alignment;
        tf.v_align = VAlign::center;
        tf.prefix = true;
        canvas.text_rect(r.inflated(-2, -2), caption(), tf);
        canvas.brush().style = BrushStyle::solid;
    }
}

} // namespace tavlo::ui
