/*
 * Handles geometry and mouse input for a control's optional vertical and horizontal scroll bars of
 * fixed thickness. view() gives the area left beside the bars, max_scroll() the largest scroll for
 * the content, and the thumb rectangles map the current scroll onto each track. press() turns a
 * click on a track into a page scroll or starts a thumb drag, recording where it began. drag()
 * turns later mouse positions into a scroll measured from that start. Callers pass fresh Metrics
 * each time, and the scrolls returned are not clamped here.
 */
#include "platform/ui/scroll_bars.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

namespace {

// The thumb's length and its offset along a track.
std::pair<int, int> thumb_along(int track, int content, int scroll, int max_scroll)
{
    // Keeps the division below away from zero.
    content = std::max(1, content);
    // The thumb is proportional to the visible share: track 100 and content 400 give 25 unless
    // min_thumb is larger, and it never exceeds the track unless the track is shorter than
    // min_thumb.
    const int length
        = std::clamp(track * track / content, ScrollBars::min_thumb, std::max(ScrollBars::min_thumb, track));
    const int range = std::max(1, max_scroll);
    // Wide arithmetic keeps scroll * free space from overflowing; track 100, thumb 25, max 300 and
    // scroll 150 give offset 37.
    const int offset = static_cast<int>(static_cast<long long>(scroll) * (track - length) / range);
    return { length, offset };
}

// The scroll that a thumb moved by `moved` pixels stands for.
int scroll_for(int moved, int track, int thumb, int max_scroll, int from)
{
    // Inverts thumb_along: with free space 75 and max 300, moving 10 pixels adds 40; a thumb
    // filling its track cannot move, so the scroll stays.
    const int free = track - thumb;
    if (free <= 0)
        return from;
    return from + static_cast<int>(static_cast<long long>(moved) * max_scroll / free);
}

} // namespace

void ScrollBars::show(bool vertical, bool horizontal)
{
    m_vertical = vertical;
    m_horizontal = horizontal;
    // A drag on a bar that is being hidden is cancelled.
    if ((m_drag == Drag::vertical && !vertical) || (m_drag == Drag::horizontal && !horizontal))
        m_drag = Drag::none;
}

Rect ScrollBars::view(Size control) const
{
    // The view loses the thickness of each shown bar and never goes below zero.
    return { 0, 0, std::max(0, control.width - (m_vertical ? size : 0)),
        std::max(0, control.height - (m_horizontal ? size : 0)) };
}

Point ScrollBars::max_scroll(const Metrics& metrics) const
{
    const Rect shown = view(metrics.control);
    // Content 400 high in a view 100 high allows 300; content smaller than the view allows 0.
    return { std::max(0, metrics.content.width - shown.width()),
        std::max(0, metrics.content.height - shown.height()) };
}

Rect ScrollBars::vertical_thumb(const Metrics& metrics) const
{
    const Rect shown = view(metrics.control);
    const auto [length, top]
        = thumb_along(shown.height(), metrics.content.height, metrics.scroll.y, max_scroll(metrics).y);
    return { shown.right, top, shown.right + size, top + length };
}

Rect ScrollBars::horizontal_thumb(const Metrics& metrics) const
{
    const Rect shown = view(metrics.control);
    const auto [length, left]
        = thumb_along(shown.width(), metrics.content.width, metrics.scroll.x, max_scroll(metrics).x);
    return { left, shown.bottom, left + length, shown.bottom + size };
}

void ScrollBars::paint(Canvas& canvas, const Metrics& metrics) const
{
    const Rect shown = view(metrics.control);
    if (m_vertical) {
        // Each track spans only the view's length; the corner square where both bars meet is
        // filled separately below.
        theme::draw_scroll_track(canvas, { shown.right, 0, metrics.control.width, shown.bottom });
        theme::draw_scroll_thumb(canvas, vertical_thumb(metrics));
    }
    if (m_horizontal) {
        theme::draw_scroll_track(canvas, { 0, shown.bottom, shown.right, metrics.control.height });
        theme::draw_scroll_thumb(canvas, horizontal_thumb(metrics));
    }
    if (m_vertical && m_horizontal)
        canvas.fill_rect(
            { shown.right, shown.bottom, metrics.control.width, metrics.control.height }, clBtnFace);
}

std::optional<Point> ScrollBars::press(Point p, const Metrics& metrics)
{
    const Rect shown = view(metrics.control);
    Point scroll = metrics.scroll;
    // A press in the corner square fails both tests and returns nullopt.
    if (m_vertical && p.x >= shown.right && p.y < shown.bottom) {
        const Rect thumb = vertical_thumb(metrics);
        // Above the thumb pages back one view height, below pages forward, and on the thumb starts
        // a drag without changing the scroll.
        if (p.y < thumb.top) {
            scroll.y -= shown.height();
        } else if (p.y >= thumb.bottom) {
            scroll.y += shown.height();
        } else {
            m_drag = Drag::vertical;
            m_drag_origin = p.y;
            m_drag_scroll = scroll.y;
        }
        // A press on a bar always returns a scroll, unchanged when a drag started, so the caller
        // sees that the bar took the click.
        return scroll;
    }
    if (m_horizontal && p.y >= shown.bottom && p.x < shown.right) {
        const Rect thumb = horizontal_thumb(metrics);
        if (p.x < thumb.left) {
            scroll.x -= shown.width();
        } else if (p.x >= thumb.right) {
            scroll.x += shown.width();
        } else {
            m_drag = Drag::horizontal;
            m_drag_origin = p.x;
            m_drag_scroll = scroll.x;
        }
        return scroll;
    }
    return std::nullopt;
}

std::optional<Point> ScrollBars::drag(Point p, const Metrics& metrics) const
{
    const Rect shown = view(metrics.control);
    const Point most = max_scroll(metrics);
    Point scroll = metrics.scroll;
    // Measures from the press point and the scroll at that time, so repeated moves never
    // accumulate rounding.
    if (m_drag == Drag::vertical)
        scroll.y = scroll_for(
            p.y - m_drag_origin, shown.height(), vertical_thumb(metrics).height(), most.y, m_drag_scroll);
    else if (m_drag == Drag::horizontal)
        scroll.x = scroll_for(
            p.x - m_drag_origin, shown.width(), horizontal_thumb(metrics).width(), most.x, m_drag_scroll);
    else
        return std::nullopt;
    // Only the dragged axis changes; the other keeps its current scroll.
    return scroll;
}

} // namespace tavlo::ui
