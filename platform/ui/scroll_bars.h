#pragma once
// The scroll bars of a control that scrolls its own content (the report
// preview, the report designer): the part of the control the content shows
// in, the thumbs, painting, and the mouse on the bars (a press on a track
// pages by a view, a thumb drags). The owner keeps the content's size and
// the scroll position, decides which bars show and clamps the positions
// the bars ask for. The bars stand on the right and bottom edges.

#include <optional>

#include "platform/ui/point.h"
#include "platform/ui/rect.h"
#include "platform/ui/size.h"

namespace tavlo::ui {

class Canvas;

class ScrollBars {
public:
    static constexpr int size = 16;
    static constexpr int min_thumb = 16;

    // What the bars stand for: the control's size, the content's size and
    // how far it is scrolled.
    struct Metrics {
        Size control;
        Size content;
        Point scroll;
    };

    bool vertical() const { return m_vertical; }
    bool horizontal() const { return m_horizontal; }
    void show(bool vertical, bool horizontal);

    // The part of a control of that size the content shows in.
    Rect view(Size control) const;
    // The furthest scroll position (0 when everything shows).
    Point max_scroll(const Metrics& metrics) const;
    Rect vertical_thumb(const Metrics& metrics) const;
    Rect horizontal_thumb(const Metrics& metrics) const;

    void paint(Canvas& canvas, const Metrics& metrics) const;

    // A left press at `p` (control coordinates): on a track, the position a
    // view further that way; on a thumb, the drag starts (the position stays);
    // elsewhere nothing.
    std::optional<Point> press(Point p, const Metrics& metrics);
    // The position a dragged thumb asks for with the pointer at `p`; nothing
    // while no thumb drags.
    std::optional<Point> drag(Point p, const Metrics& metrics) const;
    void release() { m_drag = Drag::none; }
    bool dragging() const { return m_drag != Drag::none; }

private:
    enum class Drag { none, vertical, horizontal };

    bool m_vertical = false;
    bool m_horizontal = false;
    Drag m_drag = Drag::none;
    int m_drag_origin = 0;
    int m_drag_scroll = 0;
};

} // namespace tavlo::ui
