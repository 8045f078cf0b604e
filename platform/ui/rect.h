/*
 * An axis-aligned pixel rectangle with exclusive right and bottom edges, plus value operations
 * that return new rectangles: intersection, union, offset and inflation. Any rectangle with right
 * <= left or bottom <= top counts as empty.
 */
#pragma once

#include <algorithm>

#include "platform/ui/point.h"
#include "platform/ui/size.h"

namespace tavlo::ui {

// A rectangle in pixels; right and bottom are exclusive, as in the classic
// desktop libraries, so width = right - left.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect from_size(int left, int top, int width, int height)
    {
        return Rect { left, top, left + width, top + height };
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return Size { width(), height() }; }
    constexpr Point top_left() const { return Point { left, top }; }
    // Zero or negative extent is empty; {5, 5, 5, 9} has width 0.
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point p) const
    {
        // Because the edges are exclusive, in {0, 0, 10, 10} the point (9, 9) is inside and (10,
        // 0) is outside.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool intersects(const Rect& o) const
    {
        // Touching rectangles do not intersect: {0, 0, 5, 5} and {5, 0, 9, 5} share no pixel.
        return !empty() && !o.empty() && o.left < right && left < o.right && o.top < bottom && top < o.bottom;
    }
    constexpr Rect intersected(const Rect& o) const
    {
        Rect r { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom) };
        // Disjoint inputs such as {0, 0, 5, 5} and {8, 8, 9, 9} give the all-zero rectangle
        // instead of an inverted one.
        return r.empty() ? Rect {} : r;
    }
    // The smallest rectangle holding both; an empty side counts as nothing.
    constexpr Rect united(const Rect& o) const
    {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return Rect { std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom) };
    }
    constexpr Rect offset(int dx, int dy) const
    {
        return Rect { left + dx, top + dy, right + dx, bottom + dy };
    }
    constexpr Rect inflated(int dx, int dy) const
    {
        // Moves every side outward, so the width grows by 2 * dx; negative values shrink the
        // rectangle.
        return Rect { left - dx, top - dy, right + dx, bottom + dy };
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tavlo::ui
