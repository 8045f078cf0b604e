#pragma once
// Where the next block goes. A page's body runs from its top (below the
// margin) to its bottom (above the page footers' reserved space). Blocks that
// repeat on every page (page headers, reprinted headers) come first and leave
// the page "fresh"; the first other block makes it not fresh.
//
//   here       the block fits below what is already on the page;
//   next_page  it does not fit and the page is not fresh: start a new page
//              (a block taller than any page thus starts at a page's top);
//   split      it does not fit a fresh page: print it in slices, this page
//              and as many more as it takes.

namespace tavlo::report {

class Paginator {
public:
    enum class Plan { here, next_page, split };

    static constexpr double tolerance = 1e-4;

    // A fresh page with the given body.
    void start_page(double top, double bottom);

    // A repeating block at the top of the page.
    void place_repeat(double height);
    void place(double height);

    Plan plan(double height) const;
    bool fits(double height) const { return height <= remaining() + tolerance; }

    double y() const { return m_y; }
    double top() const { return m_top; }
    double bottom() const { return m_bottom; }
    double remaining() const { return m_bottom - m_y; }
    bool fresh() const { return m_fresh; }

private:
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    bool m_fresh = true;
};

} // namespace tavlo::report
