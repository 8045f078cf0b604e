#pragma once
// Where the pages of a preview stand, in pixels at a zoom: one column of
// pages from the top, a gap around each, every page centred across the
// widest one (or across the view when that is wider). Pure geometry: the
// preview control paints and scrolls from it, tests check it without a
// canvas. Finding the pages in a band of the view costs O(log pages).

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ui/rect.h"

namespace tavlo::report {

struct PageExtent {
    double width = 0; // report units
    double height = 0;
};

class PreviewLayout {
public:
    static constexpr int gap = 10;
    static constexpr double min_zoom = 0.25;
    static constexpr double max_zoom = 10.0;

    PreviewLayout() = default;
    PreviewLayout(std::vector<PageExtent> pages, double zoom, int view_width);

    std::size_t page_count() const { return m_pages.size(); }
    double zoom() const { return m_zoom; }
    // The whole column of pages, gaps included.
    int content_width() const { return m_content_width; }
    int content_height() const { return m_content_height; }
    // A page's rectangle in content coordinates.
    ui::Rect page_rect(std::size_t page) const;
    // The pages meeting the rows [top, bottom) of the content: [first, last).
    std::pair<std::size_t, std::size_t> pages_between(int top, int bottom) const;
    // The page at a content row: the last page whose top (less the gap above
    // it) is at or above the row; 0 when there are no pages.
    std::size_t page_at(int y) const;

    // The zoom that shows the whole page (or its full width) in a view of
    // that size, within [min_zoom, max_zoom].
    static double whole_page_zoom(const PageExtent& page, int view_width, int view_height);
    static double page_width_zoom(const PageExtent& page, int view_width);
    static double clamp_zoom(double zoom);

private:
    std::vector<PageExtent> m_pages;
    std::vector<int> m_tops; // content row of each page's top
    std::vector<int> m_widths;
    std::vector<int> m_heights;
    double m_zoom = 1.0;
    int m_content_width = 0;
    int m_content_height = 0;
};

} // namespace tavlo::report
