#pragma once

#include "platform/ui/backend.h"

namespace tavlo::ui {

// Forms render offscreen; input comes only from dispatch calls (tests, the
// input simulator, a host's modal driver). The clipboard lives in the process.
class HeadlessBackend : public Backend {
public:
    const char* name() const override { return "headless"; }
    bool headless() const override { return true; }
    void show_window(Form&) override { }
    void hide_window(Form&) override { }
    void update_window(Form&) override { }
    void invalidate(Form&) override { }
    void run_modal(Form&) override { }
    void process_events(bool) override { }
    Size screen_size() const override { return Size { 1920, 1080 }; }
    std::string clipboard_text() override { return m_clipboard; }
    void set_clipboard_text(const std::string& text) override { m_clipboard = text; }
    // Nothing to show a page in: the application's log of opened addresses
    // is all there is.
    bool open_url(const std::string&) override { return true; }
    void set_cursor(Cursor) override { }
    void set_text_input(Form&, bool, const Rect&) override { }

private:
    std::string m_clipboard;
};

} // namespace tavlo::ui
