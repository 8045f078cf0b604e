#pragma once
// The control's own look over the grid pack's Office 2003 painter: flat
// header cells with borders only on their right and bottom edges, scroll
// bars framed in the header border colour, and the footer's frame and
// separator in the colours the host chose (shared_look.h). Every other part
// is the standard painter's.

#include "platform/grid/grid_painter.h"

namespace tavlo::gerlo {

class TqnVadidozaPainter : public grid::GridPainter {
public:
    // The colour of the page areas and of the scroll buttons' and thumb's
    // faces.
    static constexpr ui::Colour scroll_face_color = 255;

    void draw_header_cell(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Rect& text_bounds,
        unsigned borders, const grid::HeaderPaintContent& content) override;
    void draw_header_border(ui::Canvas& canvas, const ui::Rect& bounds, unsigned borders) override;
    void draw_scroll_bar_part(ui::Canvas& canvas, const ui::Rect& bounds, grid::ScrollBarPart part,
        bool vertical, bool enabled, bool hot, bool pressed) override;
    void draw_footer_border(ui::Canvas& canvas, const ui::Rect& bounds) override;
    void draw_footer_separator(ui::Canvas& canvas, const ui::Rect& bounds) override;
};

} // namespace tavlo::gerlo
