#pragma once

#include <memory>
#include <string>

#include "platform/ui/cursor.h"
#include "platform/ui/rect.h"

namespace tavlo::ui {

class Form;

// Where forms appear: offscreen (headless) or in native windows. One backend
// per process, chosen when the application starts (see Application).
class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    virtual bool headless() const = 0;

    virtual void show_window(Form& form) = 0;
    virtual void hide_window(Form& form) = 0;
    // Caption, size or position changed.
    virtual void update_window(Form& form) = 0;
    // The form has new damage to present.
    virtual void invalidate(Form& form) = 0;
    // Runs the message loop until the modal form is hidden or has a result.
    virtual void run_modal(Form& form) = 0;
    // Handles pending input; with `wait`, waits briefly for some first.
    virtual void process_events(bool wait) = 0;

    virtual Size screen_size() const = 0;
    virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;
    // Hands an address to the desktop's browser or mail program; false when
    // that could not be started.
    virtual bool open_url(const std::string& url) = 0;
    virtual void set_cursor(Cursor cursor) = 0;
    // Text input (and the IME) on or off for a form; `caret` in client pixels.
    virtual void set_text_input(Form& form, bool on, const Rect& caret) = 0;
};

} // namespace tavlo::ui
