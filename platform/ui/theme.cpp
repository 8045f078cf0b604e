/*
 * Draws the fixed look of buttons, edit frames, check boxes, radio buttons, focus rectangles,
 * bevels, arrows and scroll bar parts onto a Canvas. Colours are either fixed here or taken from
 * the theme's named constants. Functions that clear the brush to draw an outline set it back to
 * solid afterwards. draw_focus_rect restores the caller's pen, and draw_radio_button resets pen
 * and brush to defaults.
 */
#include "platform/ui/theme.h"

#include <algorithm>

namespace tavlo::ui::theme {

void draw_button(Canvas& canvas, const Rect& rect, bool pressed, bool hot, bool is_default, bool enabled)
{
    // An empty rectangle draws nothing.
    if (rect.empty())
        return;
    // The face is filled one pixel in, and the rounded outline uses a clear brush so the face
    // shows through.
    const Rect inner = rect.inflated(-1, -1);
    if (!enabled)
        canvas.fill_rect(inner, rgb_colour(245, 244, 234));
    else if (pressed)
        canvas.gradient(inner, rgb_colour(226, 226, 218), rgb_colour(242, 241, 236));
    else
        canvas.gradient(inner, rgb_colour(255, 255, 255), rgb_colour(233, 231, 222));
    canvas.pen() = Pen { enabled ? button_border : disabled_border, 1, PenStyle::solid };
    canvas.brush().style = BrushStyle::clear;
    canvas.round_rect(rect, 3);
    canvas.brush().style = BrushStyle::solid;
    // Hot or default adds an inner frame and a line two pixels above its bottom, but never while
    // pressed; hot colour wins when both hold.
    if (enabled && !pressed && (hot || is_default)) {
        const Colour c = hot ? hot_border : default_border;
        canvas.frame_rect(inner, c);
        canvas.line(inner.left + 1, inner.bottom - 2, inner.right - 1, inner.bottom - 2, c);
    }
}

void draw_edit_frame(Canvas& canvas, const Rect& rect, bool enabled)
{
    canvas.frame_rect(rect, enabled ? edit_border : disabled_border);
}

void draw_check_box(Canvas& canvas, const Rect& box, bool checked, bool hot, bool enabled)
{
    const Rect inner = box.inflated(-1, -1);
    if (enabled)
        canvas.gradient(inner, rgb_colour(220, 220, 215), rgb_colour(255, 255, 255));
    else
        canvas.fill_rect(inner, clWhite);
    canvas.frame_rect(box, enabled ? rgb_colour(28, 81, 128) : disabled_border);
    if (hot && enabled)
        canvas.frame_rect(inner, hot_border);
    if (checked) {
        const Colour mark = enabled ? rgb_colour(33, 161, 33) : disabled_border;
        const int x = box.left + 3;
        const int y = box.top + 5;
        // The mark is two strokes drawn three times, each time 1 pixel lower, to make it 3 pixels
        // thick. With the box at 0,0 it runs (3,5) to (5,7) to (10,2).
        for (int d = 0; d < 3; ++d) {
            canvas.line(x, y + d, x + 2, y + 2 + d, mark);
            canvas.line(x + 2, y + 2 + d, x + 7, y - 3 + d, mark);
        }
    }
}

void draw_radio_button(Canvas& canvas, const Rect& box, bool checked, bool hot, bool enabled)
{
    canvas.pen() = Pen { enabled ? rgb_colour(28, 81, 128) : disabled_border, 1, PenStyle::solid };
    canvas.brush() = Brush { rgb_colour(244, 244, 240), BrushStyle::solid };
    canvas.ellipse(box);
    if (hot && enabled) {
        canvas.pen() = Pen { hot_border, 1, PenStyle::solid };
        canvas.brush().style = BrushStyle::clear;
        canvas.ellipse(box.inflated(-1, -1));
        canvas.brush().style = BrushStyle::solid;
    }
    if (checked) {
        const Colour dot = enabled ? rgb_colour(33, 161, 33) : disabled_border;
        canvas.pen() = Pen { dot, 1, PenStyle::solid };
        canvas.brush() = Brush { dot, BrushStyle::solid };
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        // The dot is 6 pixels across, centred in the box.
        canvas.ellipse(Rect { cx - 3, cy - 3, cx + 3, cy + 3 });
    }
    canvas.brush() = Brush {};
    canvas.pen() = Pen {};
}

void draw_focus_rect(Canvas& canvas, const Rect& rect)
{
    const Pen saved = canvas.pen();
    canvas.pen() = Pen { clBlack, 1, PenStyle::dot };
    canvas.brush().style = BrushStyle::clear;
    canvas.rectangle(rect);
    canvas.brush().style = BrushStyle::solid;
    canvas.pen() = saved;
}

void draw_bevel(Canvas& canvas, const Rect& rect, bool raised)
{
    // A raised bevel is light at top and left and dark at bottom and right; a sunken one swaps
    // them.
    const Colour light = raised ? clBtnHighlight : clBtnShadow;
    const Colour dark = raised ? clBtnShadow : clBtnHighlight;
    canvas.line(rect.left, rect.top, rect.right - 1, rect.top, light);
    canvas.line(rect.left, rect.top, rect.left, rect.bottom - 1, light);
    canvas.line(rect.right - 1, rect.top, rect.right - 1, rect.bottom, dark);
    canvas.line(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, dark);
}

void draw_arrow(Canvas& canvas, const Rect& rect, Arrow direction, Colour color)
{
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // Each of the four lines is one pixel shorter at both ends than the last, stepping toward the
    // tip. For a down arrow with cx 10 the rows span 7–14, 8–13, 9–12 and 10–11.
    for (int i = 0; i < 4; ++i) {
        switch (direction) {
        case Arrow::down:
            canvas.line(cx - 3 + i, cy - 1 + i, cx + 4 - i, cy - 1 + i, color);
            break;
        case Arrow::up:
            canvas.line(cx - 3 + i, cy + 2 - i, cx + 4 - i, cy + 2 - i, color);
            break;
        case Arrow::right:
            canvas.line(cx - 1 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i, color);
            break;
        case Arrow::left:
            canvas.line(cx + 2 - i, cy - 3 + i, cx + 2 - i, cy + 4 - i, color);
            break;
        }
    }
}

void draw_scroll_button(Canvas& canvas, const Rect& rect, Arrow direction, bool pressed, bool enabled)
{
    canvas.fill_rect(rect, rgb_colour(243, 243, 240));
    const Rect face = rect.inflated(-1, -1);
    if (pressed)
        canvas.gradient(face, rgb_colour(166, 189, 245), rgb_colour(196, 213, 250));
    else
        canvas.gradient(face, rgb_colour(231, 238, 253), rgb_colour(196, 213, 250));
    canvas.pen() = Pen { rgb_colour(164, 185, 236), 1, PenStyle::solid };
    canvas.brush().style = BrushStyle::clear;
    canvas.round_rect(face, 2);
    canvas.brush().style = BrushStyle::solid;
    draw_arrow(canvas, face, direction, enabled ? rgb_colour(77, 97, 133) : rgb_colour(190, 190, 190));
}

void draw_scroll_thumb(Canvas& canvas, const Rect& rect)
{
    // The face is inset horizontally only, and its four grip lines, at cy −3, −1, 1 and 3, appear
    // only when it is taller than 14 pixels.
    const Rect face = rect.inflated(-1, 0);
    canvas.gradient(face, rgb_colour(202, 218, 251), rgb_colour(178, 199, 246), false);
    canvas.pen() = Pen { rgb_colour(154, 176, 225), 1, PenStyle::solid };
    canvas.brush().style = BrushStyle::clear;
    canvas.round_rect(face, 2);
    canvas.brush().style = BrushStyle::solid;
    const int cy = (face.top + face.bottom) / 2;
    if (face.height() > 14)
        for (int i = -3; i <= 3; i += 2)
            canvas.line(face.left + 4, cy + i, face.right - 4, cy + i, rgb_colour(238, 244, 254));
}

void draw_scroll_track(Canvas& canvas, const Rect& rect)
{
    canvas.fill_rect(rect, rgb_colour(243, 243, 240));
}

} // namespace tavlo::ui::theme
