/*
 * Shows a prepared report as a vertical column of page images on a grey desk, scrolled with scroll
 * bars, the mouse wheel and the keys. set_report resets the page, scroll and cache, then lays the
 * pages out. relayout builds a PreviewLayout at the current zoom and settles which scroll bars
 * show. Pages are rendered to pictures at that zoom and kept in a small most-recently-used cache,
 * which is cleared whenever the zoom changes. The current page follows scrolling and calls
 * on_page_changed when it moves.
 */
#include "platform/report/preview_control.h"

#include <algorithm>

#include "platform/report/page_image.h"
#include "platform/report/prepared_report.h"
#include "platform/report/print_dialog.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"
#include "platform/ui/theme.h"

namespace tavlo::report {

namespace {

constexpr ui::Colour desk_colour = ui::rgb_colour(128, 128, 128);
constexpr ui::Colour shadow_colour = ui::rgb_colour(64, 64, 64);
constexpr int shadow = 3;

} // namespace

PreviewControl::PreviewControl()
{
    set_color(desk_colour);
}

PreviewControl::~PreviewControl() = default;

void PreviewControl::set_report(std::shared_ptr<const PreparedReport> report)
{
    m_report = std::move(report);
    m_cache.clear();
    // Page and scroll are reset before relayout so the new report starts at its first page;
    // on_page_changed is called even when the page index stays 0.
    m_page = 0;
    m_scroll_x = 0;
    m_scroll_y = 0;
    relayout();
    invalidate();
    if (on_page_changed)
        guard([&] { on_page_changed(*this); });
}

int PreviewControl::page_count() const
{
    return m_report ? static_cast<int>(m_report->page_count()) : 0;
}

int PreviewControl::page_no() const
{
    return page_count() == 0 ? 0 : static_cast<int>(m_page) + 1;
}

void PreviewControl::set_page_no(int page)
{
    const int count = page_count();
    if (count == 0)
        return;
    // Out-of-range numbers are clamped: page 9 of a 5-page report selects index 4.
    const std::size_t index = static_cast<std::size_t>(std::clamp(page, 1, count) - 1);
    // Scrolling to the page top less the gap keeps the gap above the page in view.
    const int top = m_layout.page_rect(index).top - PreviewLayout::gap;
    m_scroll_y = std::clamp(top, 0, max_scroll_y());
    invalidate();
    // The page asked for is current even when the view cannot scroll its top
    // up to the view's (the last pages).
    set_current(index);
}

void PreviewControl::set_zoom(double zoom)
{
    // An explicit zoom leaves the fit modes, so relayout no longer recomputes it.
    m_zoom_mode = ZoomMode::custom;
    apply_zoom(PreviewLayout::clamp_zoom(zoom));
}

void PreviewControl::set_zoom_mode(ZoomMode mode)
{
    m_zoom_mode = mode;
    if (mode == ZoomMode::custom)
        return;
    apply_zoom(mode_zoom());
}

double PreviewControl::mode_zoom() const
{
    if (!m_report || m_report->pages.empty())
        return m_zoom;
    // The zoom fits the current page, with its index clamped to the last page.
    const PreparedPage& page = m_report->pages[std::min(m_page, m_report->pages.size() - 1)];
    const PageExtent extent { page.width, page.height };
    // Whole-page zoom leaves no room for a vertical bar; page width keeps
    // room for one (the column of pages is taller than the view).
    if (m_zoom_mode == ZoomMode::whole_page)
        return PreviewLayout::whole_page_zoom(
            extent, width(), height() - (m_bars.horizontal() ? scroll_bar_size : 0));
    return PreviewLayout::page_width_zoom(extent, width() - scroll_bar_size);
}

void PreviewControl::apply_zoom(double zoom)
{
    // The zoom is unchanged and the layout already covers every page, so there is nothing to redo.
    if (zoom == m_zoom && m_layout.page_count() == static_cast<std::size_t>(page_count()))
        return;
    // Keep the current page where it was in the view.
    const std::size_t page = m_page;
    int into_page = 0;
    if (page < m_layout.page_count())
        into_page = m_scroll_y - (m_layout.page_rect(page).top - PreviewLayout::gap);
    const double ratio = zoom / m_zoom;
    m_zoom = zoom;
    m_cache.clear();
    relayout();
    if (page < m_layout.page_count()) {
        const int top = m_layout.page_rect(page).top - PreviewLayout::gap;
        m_scroll_y = std::clamp(top + static_cast<int>(into_page * ratio), 0, max_scroll_y());
    }
    m_scroll_x = std::clamp(m_scroll_x, 0, max_scroll_x());
    invalidate();
}

void PreviewControl::relayout()
{
    std::vector<PageExtent> extents;
    if (m_report) {
        extents.reserve(m_report->pages.size());
        for (const PreparedPage& page : m_report->pages)
            extents.push_back({ page.width, page.height });
    }
    // The bars depend on the layout and the layout's width on the bars:
    // settle in a few rounds.
    m_bars.show(false, false);
    for (int round = 0; round < 3; ++round) {
        if (m_zoom_mode != ZoomMode::custom && !extents.empty())
            m_zoom = mode_zoom();
        const ui::Rect view = view_rect();
        m_layout = PreviewLayout(extents, m_zoom, view.width());
        const bool vbar = m_layout.content_height() > view.height();
        const bool hbar = m_layout.content_width() > view.width();
        if (vbar == m_bars.vertical() && hbar == m_bars.horizontal())
            break;
        m_bars.show(vbar, hbar);
    }
    // The layout may hold a zoom other than the one it was given; the control adopts it and drops
    // images made at another zoom.
    if (m_zoom != m_layout.zoom()) {
        m_zoom = m_layout.zoom();
        m_cache.clear();
    }
    m_scroll_x = std::clamp(m_scroll_x, 0, max_scroll_x());
    m_scroll_y = std::clamp(m_scroll_y, 0, max_scroll_y());
}

ui::Rect PreviewControl::view_rect() const
{
    return m_bars.view({ width(), height() });
}

ui::ScrollBars::Metrics PreviewControl::bar_metrics() const
{
    return { { width(), height() }, { m_layout.content_width(), m_layout.content_height() },
        { m_scroll_x, m_scroll_y } };
}

int PreviewControl::max_scroll_x() const
{
    return std::max(0, m_layout.content_width() - view_rect().width());
}

int PreviewControl::max_scroll_y() const
{
    return std::max(0, m_layout.content_height() - view_rect().height());
}

void PreviewControl::scroll_to(int x, int y)
{
    x = std::clamp(x, 0, max_scroll_x());
    y = std::clamp(y, 0, max_scroll_y());
    if (x == m_scroll_x && y == m_scroll_y)
        return;
    m_scroll_x = x;
    m_scroll_y = y;
    invalidate();
    page_from_scroll();
}

void PreviewControl::page_from_scroll()
{
    if (m_layout.page_count() == 0)
        return;
    std::size_t page = m_layout.page_at(m_scroll_y);
    // At the end of the column the last page counts as reached.
    if (m_scroll_y >= max_scroll_y() && max_scroll_y() > 0)
        page = m_layout.pages_between(m_scroll_y, m_scroll_y + view_rect().height()).second - 1;
    set_current(page);
}

void PreviewControl::set_current(std::size_t page)
{
    if (page == m_page)
        return;
    m_page = page;
    if (on_page_changed)
        guard([&] { on_page_changed(*this); });
}

void PreviewControl::bounds_changed()
{
    const std::size_t page = m_page;
    const double zoom = m_zoom;
    relayout();
    // When a resize changed a fit-mode zoom, the view jumps to the current page's top; otherwise
    // the clamped scroll position is kept.
    if (zoom != m_zoom && page < m_layout.page_count())
        m_scroll_y = std::clamp(m_layout.page_rect(page).top - PreviewLayout::gap, 0, max_scroll_y());
    invalidate();
}

const ui::Picture& PreviewControl::page_picture(std::size_t page)
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->page == page) {
            // A hit moves the entry to the front, so the back holds the least recently used page.
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front().picture;
        }
    }
    // A miss renders the page at the current zoom and drops the back entry once the cache holds
    // more than cache_capacity.
    m_cache.push_front({ page, PageImage::render(*m_report, page, m_zoom) });
    ++m_render_count;
    if (m_cache.size() > cache_capacity)
        m_cache.pop_back();
    return m_cache.front().picture;
}

void PreviewControl::paint(ui::Canvas& canvas)
{
    const ui::Rect view = view_rect();
    canvas.fill_rect(view, color());
    if (m_report && !m_report->pages.empty()) {
        canvas.save();
        canvas.clip(view);
        // Only pages overlapping the view are drawn, and so rendered; the range is half open.
        const auto [first, last] = m_layout.pages_between(m_scroll_y, m_scroll_y + view.height());
        for (std::size_t page = first; page < last; ++page) {
            const ui::Rect r = m_layout.page_rect(page).offset(-m_scroll_x, -m_scroll_y);
            canvas.fill_rect(r.offset(shadow, shadow), shadow_colour);
            const ui::Picture& picture = page_picture(page);
            canvas.draw(r.left, r.top, picture);
            // The shadow is drawn first, the picture over it, then a black frame one pixel outside
            // the page.
            canvas.frame_rect(r.inflated(1, 1), ui::clBlack);
        }
        canvas.restore();
    }
    m_bars.paint(canvas, bar_metrics());
}

bool PreviewControl::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    bool handled = false;
    // The handler may set handled to take over the wheel. Otherwise Shift turns it into horizontal
    // scrolling, and a positive delta scrolls up or left. The wheel is always reported as used.
    if (on_mouse_wheel)
        guard([&] { on_mouse_wheel(*this, shift, delta, p, handled); });
    if (!handled) {
        if (shift & ui::ssShift)
            scroll_by(-delta, 0);
        else
            scroll_by(0, -delta);
    }
    return true;
}

void PreviewControl::mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_down(button, shift, p);
    // Any button gives the control focus so its keys arrive; only the left button works the bars.
    set_focus();
    if (button != ui::MouseButton::left)
        return;
    if (const auto scroll = m_bars.press(p, bar_metrics()))
        scroll_to(scroll->x, scroll->y);
}

void PreviewControl::mouse_move(ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_move(shift, p);
    if (const auto scroll = m_bars.drag(p, bar_metrics()))
        scroll_to(scroll->x, scroll->y);
}

void PreviewControl::mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    m_bars.release();
    ui::Control::mouse_up(button, shift, p);
}

bool PreviewControl::wants_key(std::uint16_t key, ui::ShiftState shift) const
{
    // The arrows, the page keys, Home and End are claimed for key_down; other keys follow the base
    // rule.
    switch (key) {
    case ui::vk::up:
    case ui::vk::down:
    case ui::vk::left:
    case ui::vk::right:
    case ui::vk::prior:
    case ui::vk::next:
    case ui::vk::home:
    case ui::vk::end:
        return true;
    default:
        return ui::Control::wants_key(key, shift);
    }
}

void PreviewControl::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    ui::Control::key_down(key, shift);
    // A page step is the view height less one line step, which keeps a line of overlap, and is
    // never less than a line step.
    const int page_step = std::max(line_step, view_rect().height() - line_step);
    switch (key) {
    case ui::vk::up:
        scroll_by(0, -line_step);
        break;
    case ui::vk::down:
        scroll_by(0, line_step);
        break;
    case ui::vk::left:
        scroll_by(-line_step, 0);
        break;
    case ui::vk::right:
        scroll_by(line_step, 0);
        break;
    case ui::vk::prior:
        scroll_by(0, -page_step);
        break;
    case ui::vk::next:
        scroll_by(0, page_step);
        break;
    case ui::vk::home:
        first_page();
        break;
    case ui::vk::end:
        last_page();
        break;
    default:
        // Other keys are left untouched for further handling; handled keys are cleared to 0.
        return;
    }
    key = 0;
}

PrintResult PreviewControl::print(const PrintJob& job) const
{
    if (!m_report)
        throw PrinterError("The report has no pages to print");
    return Printer::print(*m_report, job);
}

std::optional<PrintResult> PreviewControl::print_with_dialog()
{
    if (page_count() == 0)
        return std::nullopt;
    // The dialog opens with the page count and the current page number; cancelling gives nothing.
    PrintDialog dialog(page_count(), page_no());
    dialog.set_owner(form());
    const std::optional<PrintJob> job = dialog.execute();
    if (!job)
        return std::nullopt;
    return print(*job);
}

} // namespace tavlo::report
