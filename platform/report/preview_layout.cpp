/*
 * Computes the preview column's pixel geometry once, at construction: each page's top, width and
 * height at the clamped zoom, stacked with a gap above, between and below the pages. Lookups then
 * run binary searches over the sorted tops, and the static helpers turn a view size into a zoom
 * within the limits.
 */
#include "platform/report/preview_layout.h"

#include <algorithm>
#include <cmath>

namespace tavlo::report {

namespace {

int pixels(double units, double zoom)
{
    // Rounds to the nearest pixel and never gives less than 1, so a tiny or zero extent still
    // yields a page one pixel across.
    return std::max(1, static_cast<int>(std::lround(units * zoom)));
}

} // namespace

PreviewLayout::PreviewLayout(std::vector<PageExtent> pages, double zoom, int view_width)
    : m_pages(std::move(pages))
    , m_zoom(clamp_zoom(zoom))
{
    m_tops.reserve(m_pages.size());
    m_widths.reserve(m_pages.size());
    m_heights.reserve(m_pages.size());
    // Tops start one gap down: with pages 100 and 200 pixels high the tops are 10 and 120, and the
    // content height ends at 330.
    int y = gap;
    int widest = 0;
    for (const PageExtent& page : m_pages) {
        m_tops.push_back(y);
        m_widths.push_back(pixels(page.width, m_zoom));
        m_heights.push_back(pixels(page.height, m_zoom));
        widest = std::max(widest, m_widths.back());
        y += m_heights.back() + gap;
    }
    // The content is never narrower than the view, so page_rect centres narrow pages across the
    // whole view.
    m_content_width = std::max(widest + 2 * gap, view_width);
    // An empty column has zero height, even though y started at the gap.
    m_content_height = m_pages.empty() ? 0 : y;
}

ui::Rect PreviewLayout::page_rect(std::size_t page) const
{
    const int width = m_widths.at(page);
    const int left = (m_content_width - width) / 2;
    return { left, m_tops[page], left + width, m_tops[page] + m_heights[page] };
}

std::pair<std::size_t, std::size_t> PreviewLayout::pages_between(int top, int bottom) const
{
    // First page whose bottom is below `top`; first page whose top is at or
    // below `bottom`.
    std::size_t first = 0;
    {
        std::size_t lo = 0, hi = m_pages.size();
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            // Pages are stacked in order, so their bottoms rise with the index, which this binary
            // search needs; pages ending at or above the band's top are skipped.
            if (m_tops[mid] + m_heights[mid] <= top)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo;
    }
    const auto end = std::lower_bound(m_tops.begin(), m_tops.end(), bottom);
    const std::size_t last = static_cast<std::size_t>(end - m_tops.begin());
    // When bottom is not below the first page's top, max makes the range empty rather than
    // reversed.
    return { first, std::max(first, last) };
}

std::size_t PreviewLayout::page_at(int y) const
{
    if (m_pages.empty())
        return 0;
    // Adding the gap counts the gap above a page as part of it: with tops 10 and 120, rows 0 to
    // 109 give page 0 and row 110 gives page 1.
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), y + gap);
    if (after == m_tops.begin())
        return 0;
    return static_cast<std::size_t>(after - m_tops.begin()) - 1;
}

double PreviewLayout::clamp_zoom(double zoom)
{
    // NaN and infinity fall back to 100 % instead of being clamped.
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, min_zoom, max_zoom);
}

double PreviewLayout::whole_page_zoom(const PageExtent& page, int view_width, int view_height)
{
    if (page.width <= 0 || page.height <= 0)
        return 1.0;
    // A gap is taken off both sides; the smaller ratio makes the whole page fit, and the limits
    // then apply, so a tiny view still gives 25 %.
    const double across = (view_width - 2.0 * gap) / page.width;
    const double down = (view_height - 2.0 * gap) / page.height;
    return clamp_zoom(std::min(across, down));
}

double PreviewLayout::page_width_zoom(const PageExtent& page, int view_width)
{
    if (page.width <= 0)
        return 1.0;
    return clamp_zoom((view_width - 2.0 * gap) / page.width);
}

} // namespace tavlo::report
