#pragma once
// Shows the pages of a prepared report in a column: zoom (25 % at least),
// whole-page and page-width zoom, scrolling by wheel, scroll bars and keys,
// page navigation and a notice when the current page changes.
//
// Painting costs what is in view: only the pages meeting the view are drawn,
// and each is rendered once per zoom into a small cache of page pictures.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "platform/report/preview_layout.h"
#include "platform/report/printer.h"
#include "platform/ui/control.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_bars.h"

namespace tavlo::report {

struct PreparedReport;

enum class ZoomMode { custom, whole_page, page_width };

class PreviewControl : public ui::Control {
public:
    static constexpr int scroll_bar_size = ui::ScrollBars::size;
    static constexpr int line_step = 40;
    static constexpr std::size_t cache_capacity = 8;

    PreviewControl();
    ~PreviewControl() override;

    // Shows these pages from the first (empty: none). The control shares
    // them; callers may keep their own reference.
    void set_report(std::shared_ptr<const PreparedReport> report);
    void clear() { set_report(nullptr); }
    const PreparedReport* report() const { return m_report.get(); }

    // True while the pages shown are still being prepared (the window's page
    // counter says so).
    bool preparing() const { return m_preparing; }
    void set_preparing(bool value) { m_preparing = value; }

    int page_count() const;
    // 1-based; 0 when there are no pages.
    int page_no() const;
    // Scrolls the page's top into view; numbers outside are clamped.
    void set_page_no(int page);
    void first_page() { set_page_no(1); }
    void prior_page() { set_page_no(page_no() - 1); }
    void next_page() { set_page_no(page_no() + 1); }
    void last_page() { set_page_no(page_count()); }

    double zoom() const { return m_zoom; }
    // Sets a zoom of its own (1 = 100 %), within 25 % and 1000 %.
    void set_zoom(double zoom);
    ZoomMode zoom_mode() const { return m_zoom_mode; }
    // Whole-page and page-width zoom follow the control's size.
    void set_zoom_mode(ZoomMode mode);

    int scroll_x() const { return m_scroll_x; }
    int scroll_y() const { return m_scroll_y; }
    int max_scroll_x() const;
    int max_scroll_y() const;
    void scroll_to(int x, int y);
    void scroll_by(int dx, int dy) { scroll_to(m_scroll_x + dx, m_scroll_y + dy); }
    // The part of the control the pages show in (less the scroll bars).
    ui::Rect view_rect() const;
    bool has_vertical_bar() const { return m_bars.vertical(); }
    bool has_horizontal_bar() const { return m_bars.horizontal(); }
    const PreviewLayout& layout() const { return m_layout; }

    // Prints the pages shown (see Printer::print).
    PrintResult print(const PrintJob& job = PrintJob()) const;
    // Asks with the print dialog (printer, pages, copies, collation) and
    // prints what it says; nothing when there are no pages or the person
    // cancels. Throws PrinterError when the print fails.
    std::optional<PrintResult> print_with_dialog();

    // How many page pictures were rendered so far, and how many are cached.
    std::size_t render_count() const { return m_render_count; }
    std::size_t cached_pages() const { return m_cache.size(); }

    std::function<void(PreviewControl&)> on_page_changed;

    bool can_focus() const override { return true; }
    bool wants_key(std::uint16_t key, ui::ShiftState shift) const override;
    void paint(ui::Canvas& canvas) override;
    bool mouse_wheel(ui::ShiftState shift, int delta, ui::Point p) override;
    void mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void mouse_move(ui::ShiftState shift, ui::Point p) override;
    void mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;

protected:
    void bounds_changed() override;

private:
    struct CachedPage {
        std::size_t page;
        ui::Picture picture;
    };

    void relayout();
    void apply_zoom(double zoom);
    double mode_zoom() const;
    void update_bars();
    void set_current(std::size_t page);
    void page_from_scroll();
    const ui::Picture& page_picture(std::size_t page);
    ui::ScrollBars::Metrics bar_metrics() const;

    std::shared_ptr<const PreparedReport> m_report;
    PreviewLayout m_layout;
    double m_zoom = 1.0;
    ZoomMode m_zoom_mode = ZoomMode::custom;
    int m_scroll_x = 0;
    int m_scroll_y = 0;
    std::size_t m_page = 0;
    bool m_preparing = false;
    ui::ScrollBars m_bars;
    std::list<CachedPage> m_cache;
    std::size_t m_render_count = 0;
};

} // namespace tavlo::report
