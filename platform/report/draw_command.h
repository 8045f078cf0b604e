#pragma once
// One drawing step of a prepared page, in report units from the page's top
// left corner. Kept small and flat: a long report holds millions of them.
//
//   text        a memo's box: its fill and frame as for a rectangle, then
//               lines of text (separated by '\n', already broken) between
//               x + inset and x + width - inset: the first line's top is
//               y + text_top, each next line `pitch` lower; each line
//               aligned by `halign`; clipped to that inner box when
//               `clip_text` is set. Font (with its colour) from the font
//               table. One command per memo keeps long reports small.
//   rectangle   fill (when `fill` is set) and the frame `sides` drawn with
//               `pen` width in `line_colour`.
//   rounded_rectangle, ellipse, triangle
//               a shape in the box: fill and outline as for rectangle.
//   line        from (x, y) to (x + width, y + height).
//   picture     picture `data` of the report's picture table, scaled into
//               the box.
//   clip        later commands are clipped to the box, until end_clip.
//   end_clip    ends the innermost clip.

#include <cstdint>

#include "platform/report/alignment.h"
#include "platform/report/colour.h"

namespace tavlo::report {

enum class DrawKind : std::uint8_t {
    text,
    rectangle,
    rounded_rectangle,
    ellipse,
    triangle,
    line,
    picture,
    clip,
    end_clip
};

enum DrawFlagBits : std::uint8_t {
    draw_fill = 1,
    draw_clip_text = 2,
    draw_page_markers = 4, // the text still holds page markers
};

struct DrawCommand {
    DrawKind kind = DrawKind::rectangle;
    std::uint8_t flags = 0;
    std::uint8_t sides = 0;
    HorizontalAlignment halign = HorizontalAlignment::left;
    std::uint16_t font = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float pen = 0; // outline and line width
    float inset = 0; // text: room between the box's sides and the text
    float pitch = 0; // text: distance between line tops
    float text_top = 0; // text: first line's top below y
    Colour fill = 0;
    Colour line_colour = 0;
    std::uint32_t data = 0; // text: offset in the page's text; picture: index
    std::uint32_t length = 0; // text: bytes

    bool has(DrawFlagBits flag) const { return (flags & flag) != 0; }
};

} // namespace tavlo::report
