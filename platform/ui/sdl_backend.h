#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/backend.h"

typedef struct SDL_Cursor SDL_Cursor;
union SDL_Event;

namespace tavlo::ui {

// Native windows through SDL2 (X11 or Wayland): one window per shown form,
// its client area showing the form's cairo rendering; real mouse, keyboard,
// wheel and text input (the IME's committed text and its composition).
class SdlBackend : public Backend {
public:
    // Null when SDL's video cannot start (no display).
    static std::unique_ptr<SdlBackend> create();
    // SDL's reason for the last failure.
    static std::string last_error();
    ~SdlBackend() override;

    const char* name() const override { return "windowed"; }
    bool headless() const override { return false; }
    void show_window(Form& form) override;
    void hide_window(Form& form) override;
    void update_window(Form& form) override;
    void invalidate(Form& form) override;
    void run_modal(Form& form) override;
    void process_events(bool wait) override;
    Size screen_size() const override;
    std::string clipboard_text() override;
    void set_clipboard_text(const std::string& text) override;
    bool open_url(const std::string& url) override;
    void set_cursor(Cursor cursor) override;
    void set_text_input(Form& form, bool on, const Rect& caret) override;

    // Paints the damaged forms into their windows now.
    void present_all();

private:
    SdlBackend() = default;
    Form* form_for(unsigned window_id) const;
    // The form a key of that window goes to.
    Form* keyboard_form(unsigned window_id) const;
    void handle(const SDL_Event& event);
    void present(Form& form);

    std::set<Form*> m_dirty;
    std::map<Cursor, SDL_Cursor*> m_cursors;
    Point m_mouse;
};

} // namespace tavlo::ui
