/*
 * Builds the preview form in code. A top panel holds the buttons laid left to right, a status bar
 * sits at the bottom, and the preview control fills the rest, with a zoom combo box slotted after
 * the zoom button. Button clicks, zoom box input, the mouse wheel and page changes are routed to
 * the preview control. Page changes refresh the counter and the next and previous buttons, and
 * captions start in Korean until set_language changes them.
 */
#include "karvo/preview/t_preview_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/base/number_format.h"
#include "platform/report/preview_control.h"
#include "platform/report/printer.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/status_bar.h"

namespace tavlo::karvo {

namespace {

// Each entry holds a button's name, its captions in both languages and its pixel width, and the
// array order is the layout order.
struct ButtonText {
    const char* name;
    const char* korean;
    const char* english;
    int width;
};

constexpr std::array<ButtonText, 7> k_buttons { {
    { "btnNextPage", "다음(&N)", "Next(&N)", 75 },
    { "btnPriorPage", "이전(&P)", "Previous(&P)", 80 },
    { "btnZoom", "확대/축소(&Z)", "Zoom in/Zoom out(&Z)", 130 },
    { "btnPrint", "인쇄(&T)...", "Print(&T)", 75 },
    { "btnSetting", "설정(&S)...", "Setup(&S)", 75 },
    { "btnClose", "닫기(&C)", "Close(&C)", 75 },
    { "btnHelp", "도움말(&H)", "Help(&H)", 75 },
} };

constexpr int button_top = 2;
constexpr int button_height = 24;
// More than the zoom box's distance from the zoom button (3), so that the
// buttons that make room for the box never overlap it.
constexpr int button_gap = 4;
constexpr int zoom_box_gap = 3;
constexpr int zoom_box_width = 50;

// The two %d are filled in order, so page 3 of 10 gives "Page 3 of 10".
std::string page_of(int page, int count)
{
    std::string text(TPreviewForm::page_of_format);
    text.replace(text.find("%d"), 2, std::to_string(page));
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}

} // namespace

TPreviewForm::TPreviewForm()
{
    set_name("PreviewForm");
    set_caption("미리보기");
    set_font(ui::Font("굴림", 9));
    set_bounds(0, 0, 800, 545);
    set_position(ui::FormPosition::screen_center);
    set_window_state(ui::WindowState::maximized);

    auto& bar = add<ui::Panel>();
    bar.set_name("TopPanel");
    bar.set_bevel_outer(ui::Bevel::none);
    bar.set_height(28);
    bar.set_align(ui::Align::top);
    int left = 2;
    for (const ButtonText& text : k_buttons) {
        ui::Button& button = add_button(bar, text.name, left, text.width);
        button.set_caption(text.korean);
        // Each button advances left by its width plus the 4-pixel gap, so lefts run 2, 81, 165,
        // 299 and onward.
        left += text.width + button_gap;
    }

    m_status_bar = &add<ui::StatusBar>();
    m_status_bar->set_name("StatusBar");
    m_status_bar->set_align(ui::Align::bottom);
    // update_page_counter replaces this starting text at the end of construction.
    m_status_bar->add_panel(150, "Page 1 of 1000");
    m_status_bar->add_panel(50);

    m_preview = &add<report::PreviewControl>();
    m_preview->set_name("Preview");
    m_preview->set_align(ui::Align::client);
    m_preview->on_page_changed = [this](report::PreviewControl&) { update_page_counter(); };

    // The zoom box stands right of the zoom button; the buttons after it
    // make room by its width. It is wider than its 50 pixels only where
    // the font needs more to show "100%" beside the arrow.
    ui::Button& zoom = button("btnZoom");
    m_zoom_box = &bar.add<ui::ComboBox>();
    m_zoom_box->set_name("ZoomBox");
    m_zoom_box->set_style(ui::ComboStyle::drop_down);
    m_zoom_box->set_drop_down_count(10);
    int box_width = zoom_box_width;
    for (int percent = 10; percent <= 100; percent += 10) {
        const std::string item = std::to_string(percent) + "%";
        m_zoom_box->add_item(item);
        box_width = std::max(box_width, m_zoom_box->width_for_text(item));
    }
    // The zoom button sits at 165 and is 130 wide, so the box starts at 298. Print, at 299, would
    // begin inside the box, so the buttons from Print onward shift right by the box width, putting
    // Print at 349 when the box is 50 wide.
    m_zoom_box->set_bounds(zoom.left() + zoom.width() + zoom_box_gap, zoom.top(), box_width, zoom.height());
    for (const char* name : { "btnPrint", "btnSetting", "btnClose", "btnHelp" }) {
        ui::Button& moved = button(name);
        moved.set_left(moved.left() + box_width);
    }
    m_zoom_box->on_select = [this](ui::Control&) { apply_zoom_text(); };
    m_zoom_box->on_key_press = [this](ui::Control&, char32_t& key) {
        // Backspace passes through. Enter is swallowed and applies the text. Any other non-digit
        // is dropped, so typed text holds digits only.
        if (key == U'\b')
            return;
        if (key == U'\r') {
            key = 0;
            apply_zoom_text();
            return;
        }
        if (key < U'0' || key > U'9')
            key = 0;
    };

    button("btnNextPage").on_click = [this](ui::Control&) { m_preview->next_page(); };
    button("btnPriorPage").on_click = [this](ui::Control&) { m_preview->prior_page(); };
    button("btnZoom").on_click = [this](ui::Control&) { toggle_zoom(); };
    button("btnPrint").on_click = [this](ui::Control&) { print_report(); };
    button("btnSetting").on_click = [this](ui::Control&) {
        if (on_settings)
            on_settings(*this);
    };
    button("btnClose").on_click = [this](ui::Control&) {
        m_preview->set_preparing(false);
        close();
    };

    // The wheel scrolls the pages wherever the mouse is on the window.
    on_mouse_wheel = [this](ui::Control&, ui::ShiftState shift, int delta, ui::Point, bool& handled) {
        // Without Shift the negated delta scrolls vertically, and with Shift it scrolls
        // horizontally.
        m_preview->scroll_by(shift & ui::ssShift ? -delta : 0, shift & ui::ssShift ? 0 : -delta);
        handled = true;
    };
    update_page_counter();
}

TPreviewForm::~TPreviewForm() = default;

ui::Button& TPreviewForm::add_button(ui::Panel& bar, const char* name, int left, int width)
{
    auto& button = bar.add<ui::Button>();
    button.set_name(name);
    button.set_bounds(left, button_top, width, button_height);
    button.set_tab_stop(false);
    return button;
}

ui::Button& TPreviewForm::button(std::string_view name) const
{
    // A missing name means the form was built wrong, so this throws rather than returning null.
    auto* found = find_as<ui::Button>(name);
    if (!found)
        throw std::logic_error("the preview window has no button " + std::string(name));
    return *found;
}

void TPreviewForm::set_language(std::string_view code)
{
    const bool korean = code == "KOR";
    // Codes must match exactly, so "kor" leaves the captions unchanged.
    if (!korean && code != "ENG")
        return;
    set_caption(korean ? "미리보기" : "Preview");
    for (const ButtonText& text : k_buttons)
        button(text.name).set_caption(korean ? text.korean : text.english);
}

void TPreviewForm::update_page_counter()
{
    const int page = m_preview->page_no();
    const int count = m_preview->page_count();
    // While the report is being prepared, only the count so far is shown, as in "First pass: 12".
    if (m_preview->preparing())
        m_status_bar->set_panel_text(0, std::string(first_pass_text) + std::to_string(count));
    else
        m_status_bar->set_panel_text(0, page_of(page, count));
    ui::Button& next = button("btnNextPage");
    ui::Button& prior = button("btnPriorPage");
    next.set_enabled(true);
    prior.set_enabled(true);
    // Both buttons are enabled and then disabled at the ends. On page 1 of 1 both go off, and page
    // 0 (no pages) also disables both.
    if (page == count)
        next.set_enabled(false);
    if (page == 1) {
        prior.set_enabled(false);
    } else if (page == 0) {
        next.set_enabled(false);
        prior.set_enabled(false);
    }
}

void TPreviewForm::apply_zoom_text()
{
    const std::string text = m_zoom_box->text();
    if (text.empty())
        return;
    std::string number;
    const auto percent = text.find('%');
    // Typed digits get a "%" appended in the box, so "75" shows as "75%" and sets the zoom to
    // 0.75. When a "%" is present, the text before it is the number.
    if (percent == std::string::npos) {
        m_zoom_box->set_text(text + "%");
        number = text;
    } else {
        number = text.substr(0, percent);
    }
    // A bare "%" leaves the zoom as it is.
    if (number.empty())
        return;
    m_preview->set_zoom(base::str_to_int(number) / 100.0);
}

void TPreviewForm::toggle_zoom()
{
    // The button alternates, with the first click fitting the whole page and the next returning to
    // 100%.
    if (m_zoom_toggle)
        m_preview->set_zoom(1.0);
    else
        m_preview->set_zoom_mode(report::ZoomMode::whole_page);
    m_zoom_toggle = !m_zoom_toggle;
}

void TPreviewForm::print_report()
{
    // With no printer installed, the call returns without opening the print dialog.
    if (!report::Printer::has_printers())
        return;
    m_preview->print_with_dialog();
}

} // namespace tavlo::karvo
