#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/font.h"
#include "platform/ui/modal_event.h"

namespace tavlo::ui {

class Form;

// Acts on a modal window (types, clicks, chooses) and must close it.
using ModalDriver = std::function<void(Form&)>;

// The process's user-interface state: the backend, the open forms, the modal
// driver and log, the error handler, the hint, the clipboard and the screen.
//
// The backend is chosen at first use: TAVLO_UI_BACKEND=headless|windowed
// forces it; otherwise windowed when DISPLAY or WAYLAND_DISPLAY is set and SDL
// starts, headless otherwise. User-interface thread only.
class Application {
public:
    static Application& instance();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Backend& backend();
    bool headless() { return backend().headless(); }

    std::string title() const { return m_title; }
    void set_title(std::string title) { m_title = std::move(title); }

    // --- modal windows
    void set_modal_driver(ModalDriver driver) { m_driver = std::move(driver); }
    const ModalDriver& modal_driver() const { return m_driver; }
    void clear_modal_driver() { m_driver = nullptr; }
    const std::vector<ModalEvent>& modal_log() const { return m_modal_log; }
    void clear_modal_log() { m_modal_log.clear(); }
    void record_modal(ModalEvent event) { m_modal_log.push_back(std::move(event)); }
    // The innermost modal form, or null.
    Form* modal_form() const { return m_modal_stack.empty() ? nullptr : m_modal_stack.back(); }
    void push_modal(Form& form) { m_modal_stack.push_back(&form); }
    void pop_modal(Form& form);
    // Whether a form may take input now (it is, or belongs to, the innermost
    // modal form).
    bool accepts_input(const Form& form) const;

    // --- errors
    // Runs an event handler; an error it throws goes to handle_exception.
    void guard(const std::function<void()>& action);
    // Shows the error's message in a message box (or calls the hook).
    void handle_exception(std::exception_ptr error);
    void set_on_exception(std::function<void(const std::exception&)> hook)
    {
        m_on_exception = std::move(hook);
    }

    // --- hint
    const std::string& hint() const { return m_hint; }
    void set_hint(const std::string& hint);
    std::function<void(const std::string&)> on_hint;

    // --- screen and clipboard
    Size screen_size();
    const Font& menu_font() const { return m_menu_font; }
    std::string clipboard_text();
    void set_clipboard_text(const std::string& text);

    // --- links
    // Opens a web or mail address (http, https, ftp or mailto) with the
    // desktop's program for it. Any other address is refused: a cell's text
    // must not start programs or open local files. Returns whether it went.
    bool open_url(const std::string& url);
    // Every address handed to the desktop, in order (tests read it).
    const std::vector<std::string>& opened_urls() const { return m_opened_urls; }

    // --- forms
    void register_form(Form& form);
    void unregister_form(Form& form);
    const std::vector<Form*>& forms() const { return m_forms; }
    Form* active_form() const { return m_active_form; }
    void set_active_form(Form* form);
    // The open drop-down or other non-modal popup; a click elsewhere closes it.
    void set_open_popup(Form* popup) { m_open_popup = popup; }
    Form* open_popup() const { return m_open_popup; }
    void close_popup_unless(const Form* form);

    // A PNG image of a window as it looks now, frame and caption included
    // (rendered offscreen, so any form can be taken in either backend).
    std::vector<std::uint8_t> screenshot(Form& form);

    // Handles pending input (windowed); nothing to do headless.
    void process_messages();
    // Runs the message loop until the form is hidden (windowed); headless
    // returns at once.
    void run(Form& main_form);

private:
    Application();

    std::unique_ptr<Backend> m_backend;
    std::string m_title = "Tavlo";
    ModalDriver m_driver;
    std::vector<ModalEvent> m_modal_log;
    std::vector<std::string> m_opened_urls;
    std::vector<Form*> m_modal_stack;
    std::function<void(const std::exception&)> m_on_exception;
    std::string m_hint;
    Font m_menu_font;
    std::vector<Form*> m_forms;
    Form* m_active_form = nullptr;
    Form* m_open_popup = nullptr;
    bool m_in_error_box = false;
};

} // namespace tavlo::ui
