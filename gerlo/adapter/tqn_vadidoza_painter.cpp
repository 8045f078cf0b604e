/*
 * Paints the control's header cells, scroll bars and footer frame and separator on top of the grid
 * pack's painter, taking its colours from shared_look(). A shared colour of 0 is treated as unset:
 * the code then falls back to another colour, or to the base painter's drawing.
 */
#include "gerlo/adapter/tqn_vadidoza_painter.h"

#include "gerlo/adapter/shared_look.h"
#include "platform/grid/cell_borders.h"
#include "platform/ui/theme.h"

namespace tavlo::gerlo {

using grid::ScrollBarPart;

void TqnVadidozaPainter::draw_header_cell(ui::Canvas& canvas, const ui::Rect& bounds,
    const ui::Rect& text_bounds, unsigned borders, const grid::HeaderPaintContent& content)
{
    // Flat, with no left or top border: the grid pack's header cells abut
    // without overlapping, so the cell's own bounds close every gap (a fill
    // reaching a pixel further would paint over the neighbour's border).
    canvas.fill_rect(bounds, content.style.color);
    // The text is drawn before the border, so the border lines lie over any text that reaches the
    // cell's right or bottom edge.
    draw_text(canvas, text_bounds, content.text, content.style, content.align_horz, content.align_vert,
        content.word_break);
    draw_header_border(canvas, bounds, borders);
}

// The borders argument is ignored. The right and bottom edges always get a one-pixel line, and the
// left and top edges get none.
void TqnVadidozaPainter::draw_header_border(ui::Canvas& canvas, const ui::Rect& b, unsigned)
{
    const ui::Colour colour = shared_look().header_border_color;
    canvas.fill_rect(ui::Rect { b.right - 1, b.top, b.right, b.bottom }, colour);
    canvas.fill_rect(ui::Rect { b.left, b.bottom - 1, b.right, b.bottom }, colour);
}

void TqnVadidozaPainter::draw_scroll_bar_part(
    ui::Canvas& canvas, const ui::Rect& bounds, ScrollBarPart part, bool vertical, bool enabled, bool, bool)
{
    // Empty bounds, a None part and the thumb of a disabled bar are not painted at all.
    if (bounds.empty() || part == ScrollBarPart::None || (part == ScrollBarPart::Thumb && !enabled))
        return;
    // Page areas get only the flat face colour, with no frame.
    if (part == ScrollBarPart::PageUp || part == ScrollBarPart::PageDown) {
        canvas.fill_rect(bounds, scroll_face_color);
        return;
    }
    // Buttons and the thumb get a two-pixel frame, the outer rectangle and one inset by a pixel.
    // The face is then filled inside the button border size.
    const ui::Colour frame = shared_look().header_border_color;
    canvas.frame_rect(bounds, frame);
    canvas.frame_rect(bounds.inflated(-1, -1), frame);
    const int inset = button_border_size();
    canvas.fill_rect(bounds.inflated(-inset, -inset), scroll_face_color);
    if (part == ScrollBarPart::Thumb)
        return;
    using ui::theme::Arrow;
    Arrow arrow = Arrow::up;
    // LineUp maps to the up or left arrow; every other part reaching here maps to down or right.
    if (vertical)
        arrow = part == ScrollBarPart::LineUp ? Arrow::up : Arrow::down;
    else
        arrow = part == ScrollBarPart::LineUp ? Arrow::left : Arrow::right;
    ui::theme::draw_arrow(canvas, bounds, arrow, enabled ? ui::clBlack : ui::clGrayText);
}

void TqnVadidozaPainter::draw_footer_border(ui::Canvas& canvas, const ui::Rect& bounds)
{
    const SharedLook& look = shared_look();
    // A flat frame takes the footer line colour, else the header border colour, else the current
    // brush colour. A standard frame is the base painter's, and any other style draws no frame. A
    // set footer_border_color then adds a bottom line in either case.
    if (look.footer_frame_style == ffFlat) {
        ui::Colour colour = canvas.brush().color;
        if (look.footer_line_color != 0)
            colour = look.footer_line_color;
        else if (look.header_border_color != 0)
            colour = look.header_border_color;
        canvas.frame_rect(bounds, colour);
    } else if (look.footer_frame_style == ffStandard) {
        GridPainter::draw_footer_border(canvas, bounds);
    }
    if (look.footer_border_color != 0)
        canvas.fill_rect(ui::Rect { bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom },
            look.footer_border_color);
}

void TqnVadidozaPainter::draw_footer_separator(ui::Canvas& canvas, const ui::Rect& bounds)
{
    const ui::Colour colour = shared_look().footer_separator_color;
    if (colour != 0)
        canvas.fill_rect(bounds, colour);
    else
        GridPainter::draw_footer_separator(canvas, bounds);
}

} // namespace tavlo::gerlo
