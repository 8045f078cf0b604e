/*
 * Checks the preview's page layout arithmetic and the control built on it. PreviewLayout stacks
 * page extents at a zoom into one centred column with a fixed gap, and answers which pages a band
 * of rows touches. PreviewControl sits client-aligned in a 600 by 400 form and uses that layout
 * for paging, zoom modes, scrolling and painting. The fixture records every page number the
 * control reports through on_page_changed, so tests can tell which navigation steps notify.
 * Painting tests count renders to show that only pages in view are drawn, and that drawn pages are
 * reused until the zoom changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/report/prepared_report.h"
#include "platform/report/preview_control.h"
#include "platform/report/preview_layout.h"
#include "platform/report/report_units.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"

namespace tavlo::report {
namespace {

// A4 size in report units; at zoom 1 the layout counts one unit as one pixel, which the
// lround(a4_width * 1.5) check below relies on.
constexpr double a4_width = 210 * units_per_mm;
constexpr double a4_height = 297 * units_per_mm;

// Builds a report of `count` empty A4 portrait pages, enough for layout and navigation without
// preparing any content.
std::shared_ptr<PreparedReport> blank_pages(std::size_t count)
{
    auto report = std::make_shared<PreparedReport>();
    report->pages.resize(count);
    for (PreparedPage& page : report->pages) {
        page.width = a4_width;
        page.height = a4_height;
    }
    return report;
}

TEST(PreviewLayout, StacksPagesAndFindsThoseInView)
{
    const PreviewLayout layout(std::vector<PageExtent>(1000, { 100, 200 }), 0.5, 30);
    // 50 x 100 pixels each, a 10-pixel gap around: the view's width is
    // too small, so the column is as wide as a page and its gaps.
    EXPECT_EQ(layout.content_width(), 70);
    // Each page adds its height plus one gap (100 + 10), and one more gap sits above the first
    // page.
    EXPECT_EQ(layout.content_height(), 10 + 1000 * 110);
    EXPECT_EQ(layout.page_rect(0), (ui::Rect { 10, 10, 60, 110 }));
    // Page 2 starts after two page-and-gap steps below the top gap: 10 + 2 * 110 = 230.
    EXPECT_EQ(layout.page_rect(2).top, 230);
    // Results are half-open [first, last) ranges: rows 0 to 10 lie in the top gap, so the range is
    // empty.
    EXPECT_EQ(layout.pages_between(0, 10), (std::pair<std::size_t, std::size_t> { 0, 0 }));
    // Rows 105 to 125 meet the bottom of page 0 (10 to 110) and the top of page 1 (120 to 220), so
    // the range is 0 up to 2.
    EXPECT_EQ(layout.pages_between(105, 125), (std::pair<std::size_t, std::size_t> { 0, 2 }));
    // Rows 110 to 120 are the gap between pages 0 and 1: an empty range that starts at the next
    // page.
    EXPECT_EQ(layout.pages_between(110, 120), (std::pair<std::size_t, std::size_t> { 1, 1 }));
    // Page 499 ends at exactly 55000, so rows 55000 to 55300 begin with page 500 (top 55010) and
    // reach page 502 (top 55230).
    EXPECT_EQ(
        layout.pages_between(500 * 110, 500 * 110 + 300), (std::pair<std::size_t, std::size_t> { 500, 503 }));
    EXPECT_EQ(layout.page_at(0), 0u);
    // A row in the gap below a page maps to the page after it.
    EXPECT_EQ(layout.page_at(110), 1u);
    // A row past the end maps to the last page rather than past it.
    EXPECT_EQ(layout.page_at(10'000'000), 999u);
    // Centred across a wider view.
    EXPECT_EQ(PreviewLayout({ { 100, 200 } }, 1, 300).page_rect(0).left, 100);
}

TEST(PreviewLayout, ZoomsStayBetweenTheirBounds)
{
    // Zooms are held between 0.25 and 10, and a NaN zoom becomes 1 instead of passing through.
    EXPECT_EQ(PreviewLayout::clamp_zoom(0.1), 0.25);
    EXPECT_EQ(PreviewLayout::clamp_zoom(50), 10);
    EXPECT_EQ(PreviewLayout::clamp_zoom(std::nan("")), 1);
    // Here the height fit is the tighter one: (220 - 20) / 200 = 1, against (1000 - 20) / 100 =
    // 9.8 across.
    EXPECT_NEAR(PreviewLayout::whole_page_zoom({ 100, 200 }, 1000, 220), 1.0, 1e-9);
    // Page-width zoom fits the width alone: (220 - 20) / 100 = 2.
    EXPECT_NEAR(PreviewLayout::page_width_zoom({ 100, 200 }, 220), 2.0, 1e-9);
    // A 30 by 30 view would need a zoom below the floor, so the result is clamped to 0.25.
    EXPECT_EQ(PreviewLayout::whole_page_zoom({ 100, 200 }, 30, 30), 0.25);
}

class PreviewControlTest : public testing::Test {
protected:
    // The form is sized, aligned and shown first so the control has a real client area for the fit
    // modes and scroll limits; the handler is attached last, so changes records only what each
    // test does.
    PreviewControlTest()
        : preview(form.add<PreviewControl>())
    {
        form.set_client_size(600, 400);
        preview.set_align(ui::Align::client);
        form.realign();
        form.show();
        // 0 stands for no report, as the clear() check below shows.
        preview.on_page_changed = [this](PreviewControl& p) { changes.push_back(p.page_no()); };
    }

    ui::Form form;
    PreviewControl& preview;
    std::vector<int> changes;
};

TEST_F(PreviewControlTest, NavigatesPagesAndTellsOfEachChange)
{
    // Without a report the current page is 0; loading one moves to page 1 and notifies.
    EXPECT_EQ(preview.page_no(), 0);
    preview.set_report(blank_pages(5));
    EXPECT_EQ(preview.page_count(), 5);
    EXPECT_EQ(preview.page_no(), 1);
    preview.next_page();
    EXPECT_EQ(preview.page_no(), 2);
    // Moving to a page scrolls so that its top sits one gap below the view's top edge.
    EXPECT_EQ(preview.scroll_y(), preview.layout().page_rect(1).top - PreviewLayout::gap);
    preview.last_page();
    EXPECT_EQ(preview.page_no(), 5);
    // Next past the last page changes nothing and sends no notification, which is why 5 appears
    // only once in changes.
    preview.next_page();
    EXPECT_EQ(preview.page_no(), 5);
    // Out-of-range page numbers are clamped: -3 becomes 1.
    preview.set_page_no(-3);
    EXPECT_EQ(preview.page_no(), 1);
    EXPECT_EQ(changes, (std::vector<int> { 1, 2, 5, 1 }));
    // Scrolling onto another page makes it current.
    preview.scroll_to(0, preview.layout().page_rect(2).top + 5);
    // page_rect(2) is the third page, so scrolling 5 rows into it makes page 3 current.
    EXPECT_EQ(preview.page_no(), 3);
    // Clearing drops the report, returns the page number to 0 and notifies.
    preview.clear();
    EXPECT_EQ(preview.page_no(), 0);
    EXPECT_EQ(changes.back(), 0);
}

TEST_F(PreviewControlTest, ZoomHasAFloorAndFitModesFollowTheSize)
{
    preview.set_report(blank_pages(3));
    // The control clamps zooms the same way the layout does.
    preview.set_zoom(0.1);
    EXPECT_EQ(preview.zoom(), 0.25);
    preview.set_zoom(1.5);
    EXPECT_EQ(preview.zoom(), 1.5);
    // A page's pixel width is its unit width times the zoom, rounded.
    EXPECT_EQ(preview.layout().page_rect(0).width(), static_cast<int>(std::lround(a4_width * 1.5)));

    // Whole-page mode sizes the page so that it and its two gaps fill the view's height, within 2
    // pixels of rounding.
    preview.set_zoom_mode(ZoomMode::whole_page);
    const ui::Rect page = preview.layout().page_rect(0);
    EXPECT_LE(page.height() + 2 * PreviewLayout::gap, preview.view_rect().height());
    EXPECT_GE(page.height() + 2 * PreviewLayout::gap, preview.view_rect().height() - 2);

    // In page-width mode the page spans the view less a gap on each side, and it keeps doing so
    // after the form is resized to 900 wide.
    preview.set_zoom_mode(ZoomMode::page_width);
    EXPECT_NEAR(
        preview.layout().page_rect(0).width(), preview.view_rect().width() - 2 * PreviewLayout::gap, 2);
    form.set_client_size(900, 400);
    EXPECT_NEAR(
        preview.layout().page_rect(0).width(), preview.view_rect().width() - 2 * PreviewLayout::gap, 2);
    // The page fits across, so there is no horizontal bar, while three stacked pages are taller
    // than the view.
    EXPECT_FALSE(preview.has_horizontal_bar());
    EXPECT_TRUE(preview.has_vertical_bar());
}

TEST_F(PreviewControlTest, WheelKeysAndScrollBarsScroll)
{
    preview.set_report(blank_pages(4));
    // Focus is needed for the key presses below to reach the control.
    preview.set_focus();
    // A wheel delta of -120 scrolls down by 120 pixels.
    ui::InputSimulator::wheel(preview, -120);
    EXPECT_EQ(preview.scroll_y(), 120);
    ui::InputSimulator::press_key(preview, ui::vk::down);
    // The down arrow moves by the control's fixed line step.
    EXPECT_EQ(preview.scroll_y(), 120 + PreviewControl::line_step);
    // End jumps to the last page and places its top one gap below the view's top.
    ui::InputSimulator::press_key(preview, ui::vk::end);
    EXPECT_EQ(preview.page_no(), 4);
    EXPECT_EQ(preview.scroll_y(), preview.layout().page_rect(3).top - PreviewLayout::gap);
    ui::InputSimulator::press_key(preview, ui::vk::home);
    EXPECT_EQ(preview.scroll_y(), 0);
    // A click on the bar's track below the thumb scrolls by a view.
    const ui::Rect view = preview.view_rect();
    // The vertical bar lies to the right of view_rect, and at scroll 0 its thumb is at the top, so
    // a point 3 pixels above the bottom hits the track below it.
    ui::InputSimulator::click_at(preview, { view.right + 5, view.bottom - 3 });
    EXPECT_EQ(preview.scroll_y(), view.height());
    // Dragging the thumb to the end reaches the end.
    ui::InputSimulator::mouse_down(
        preview, { view.right + 5, view.height() * view.height() / preview.layout().content_height() + 2 });
    // The press above lands 2 pixels inside the thumb's top: the thumb sits at scroll_y scaled by
    // view over content, which is view height squared over content height. Moving far past the
    // bottom drags it to the end.
    ui::InputSimulator::mouse_move(preview, { view.right + 5, view.bottom + 500 });
    ui::InputSimulator::mouse_up(preview, { view.right + 5, view.bottom + 500 });
    EXPECT_EQ(preview.scroll_y(), preview.max_scroll_y());
    EXPECT_EQ(preview.page_no(), 4);
}

TEST_F(PreviewControlTest, PaintsOnlyVisiblePagesAndCachesThem)
{
    // A thousand pages, so drawing more than the visible ones would show up in the count.
    preview.set_report(blank_pages(1000));
    preview.set_zoom(0.25);
    ui::Picture picture(preview.width(), preview.height());
    {
        ui::Canvas canvas(picture);
        preview.paint(canvas);
    }
    // At 25 % an A4 page is about 280 pixels high: two meet a 400-pixel view.
    EXPECT_EQ(preview.render_count(), 2u);
    {
        ui::Canvas canvas(picture);
        preview.paint(canvas);
    }
    // A second paint of the same view renders nothing new, because both pages come from the cache.
    EXPECT_EQ(preview.render_count(), 2u);
    // The paper is white inside its frame, the desk grey around it.
    const ui::Rect page = preview.layout().page_rect(0);
    EXPECT_EQ(picture.pixel(page.left + 20, page.top + 20), ui::clWhite);
    // Pixel (2, 2) lies in the gap above and to the left of the first page.
    EXPECT_EQ(picture.pixel(2, 2), ui::rgb_colour(128, 128, 128));

    // Jumping to page 500 brings two new pages into view, which adds two renders.
    preview.set_page_no(500);
    {
        ui::Canvas canvas(picture);
        preview.paint(canvas);
    }
    EXPECT_EQ(preview.render_count(), 4u);
    // The cache stays within cache_capacity however many pages have been shown.
    EXPECT_LE(preview.cached_pages(), PreviewControl::cache_capacity);
    // A new zoom renders again.
    preview.set_zoom(0.3);
    // Changing the zoom empties the cache.
    EXPECT_EQ(preview.cached_pages(), 0u);
}

} // namespace
} // namespace tavlo::report
