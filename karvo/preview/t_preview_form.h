#pragma once
// Karvo's preview window: the engine's preview control under a button bar
// (next, previous, zoom toggle, zoom box, print, page settings, close,
// help) and a status bar whose first panel counts the pages. The report
// object's host creates it hidden once and shows it modally for each
// ShowPreview.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace tavlo::ui {
class Button;
class ComboBox;
class Panel;
class StatusBar;
}

namespace tavlo::report {
class PreviewControl;
}

namespace tavlo::karvo {

class TPreviewForm : public ui::Form {
public:
    static constexpr std::string_view page_of_format = "Page %d of %d";
    static constexpr std::string_view first_pass_text = "First pass: ";

    TPreviewForm();
    ~TPreviewForm() override;

    report::PreviewControl& preview() { return *m_preview; }
    ui::ComboBox& zoom_box() { return *m_zoom_box; }
    ui::StatusBar& status_bar() { return *m_status_bar; }
    ui::Button& button(std::string_view name) const;
    // Whether the zoom button last chose whole-page zoom.
    bool zoom_toggle() const { return m_zoom_toggle; }

    // "KOR" or "ENG" set the captions; any other code keeps them.
    void set_language(std::string_view code);

    // Runs the page settings command (the window's owner supplies it).
    std::function<void(TPreviewForm&)> on_settings;

    // The counter and the page buttons, from the preview's page.
    void update_page_counter();
    // The zoom box's text applied, as on Enter or choosing an item. Throws
    // std::invalid_argument for a text that is not a number (the zoom stays).
    void apply_zoom_text();
    void toggle_zoom();
    // Prints through the preview's print dialog when the system has a
    // printer; nothing otherwise.
    void print_report();

private:
    ui::Button& add_button(ui::Panel& bar, const char* name, int left, int width);

    report::PreviewControl* m_preview = nullptr;
    ui::ComboBox* m_zoom_box = nullptr;
    ui::StatusBar* m_status_bar = nullptr;
    bool m_zoom_toggle = false;
};

} // namespace tavlo::karvo
