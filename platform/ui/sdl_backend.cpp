/*
 * Connects forms to native SDL windows and turns SDL's events into form input. show_window creates
 * a window the first time a form shows and hands it to the form as its native object; later shows
 * only move and resize it. update_window, invalidate and expose events only put the form in a
 * dirty set. process_events paints that set before and after draining the event queue, copying
 * each form's cairo image into its window's surface. Events find their form by SDL window id, and
 * every form callback runs inside the application's guard.
 */
#include "platform/ui/sdl_backend.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"

namespace tavlo::ui {

namespace {

// The native object a form holds once it has a window; the form owns it, and destroying it
// destroys the SDL window.
struct SdlWindow : NativeWindow {
    SDL_Window* window = nullptr;
    ~SdlWindow() override
    {
        if (window)
            SDL_DestroyWindow(window);
    }
};

// Null when the form has no native object yet or its native object is not an SdlWindow, since the
// dynamic_cast then yields null.
SDL_Window* window_of(const Form& form)
{
    auto* native = dynamic_cast<SdlWindow*>(form.native());
    return native ? native->window : nullptr;
}

// The window a form appears in: an embedded form's is its host's.
SDL_Window* shown_in(Form& form)
{
    return window_of(form.top_level());
}

// Reads the modifier and button state from SDL at the moment of the call, not from the event being
// handled. For example, Ctrl held with the left button down gives ssCtrl | ssLeft, 4 | 8 = 12.
ShiftState modifiers()
{
    const SDL_Keymod mod = SDL_GetModState();
    ShiftState s = 0;
    if (mod & KMOD_SHIFT)
        s |= ssShift;
    if (mod & KMOD_CTRL)
        s |= ssCtrl;
    if (mod & KMOD_ALT)
        s |= ssAlt;
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    if (buttons & SDL_BUTTON_LMASK)
        s |= ssLeft;
    if (buttons & SDL_BUTTON_RMASK)
        s |= ssRight;
    if (buttons & SDL_BUTTON_MMASK)
        s |= ssMiddle;
    return s;
}

std::uint16_t virtual_key(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<std::uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<std::uint16_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<std::uint16_t>(vk::f1 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE:
        return vk::back;
    case SDLK_TAB:
        return vk::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vk::enter;
    case SDLK_ESCAPE:
        return vk::escape;
    case SDLK_SPACE:
        return vk::space;
    case SDLK_PAGEUP:
        return vk::prior;
    case SDLK_PAGEDOWN:
        return vk::next;
    case SDLK_END:
        return vk::end;
    case SDLK_HOME:
        return vk::home;
    case SDLK_LEFT:
        return vk::left;
    case SDLK_UP:
        return vk::up;
    case SDLK_RIGHT:
        return vk::right;
    case SDLK_DOWN:
        return vk::down;
    case SDLK_INSERT:
        return vk::insert;
    case SDLK_DELETE:
        return vk::del;
    // The left and right variants of each modifier share one code.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return vk::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return vk::control;
    case SDLK_LALT:
    case SDLK_RALT:
        return vk::alt;
    case SDLK_APPLICATION:
        return vk::apps;
    default:
        return 0;
    }
}

// Any button other than right or middle, such as a side button, is reported as the left one.
MouseButton button_of(Uint8 button)
{
    if (button == SDL_BUTTON_RIGHT)
        return MouseButton::right;
    if (button == SDL_BUTTON_MIDDLE)
        return MouseButton::middle;
    return MouseButton::left;
}

} // namespace

// Every hint is set before SDL_InitSubSystem starts video, since the video driver hint only counts
// at that point.
std::unique_ptr<SdlBackend> SdlBackend::create()
{
    // The first click on a window that is not focused must still reach it,
    // as on the classic desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // "0" keeps the compositor on for these windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Lets the IME draw its own candidate window.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Only a real display will do: SDL's offscreen and dummy drivers would
    // leave modal loops waiting for input that never comes.
    const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    // A variable that is set but empty counts as unset.
    const bool wayland = std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    // SDL tries the listed drivers in order, so with a Wayland display it prefers Wayland and
    // falls back to X11.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // SDL_GetCurrentVideoDriver can return null; the empty string then fails the check below.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The driver SDL actually started is checked again. If it is not one of the two, video is shut
    // down and a reason is left for last_error.
    if (driver != "x11" && driver != "wayland") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no windowing video driver (SDL chose \"%s\")", driver.c_str());
        return nullptr;
    }
    // Text input is switched on once for the backend's whole life; set_text_input only moves the
    // IME's window.
    SDL_StartTextInput();
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<SdlBackend>(new SdlBackend());
}

// An empty or missing SDL message becomes "unknown reason".
std::string SdlBackend::last_error()
{
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown reason";
}

// Frees the cursors that set_cursor created on demand.
SdlBackend::~SdlBackend()
{
    for (auto& [cursor, sdl] : m_cursors)
        SDL_FreeCursor(sdl);
    // The backend lives until the process ends. SDL's video is left running:
    // quitting it unloads the X libraries, whose caches leak checkers then
    // cannot attribute, and the process is about to release all of it.
}

// Searches the application's forms in turn. Null for a window no listed form owns, so events from
// it are dropped.
Form* SdlBackend::form_for(unsigned window_id) const
{
    for (Form* f : Application::instance().forms())
        if (SDL_Window* w = window_of(*f); w && SDL_GetWindowID(w) == window_id)
            return f;
    return nullptr;
}

Form* SdlBackend::keyboard_form(unsigned window_id) const
{
    // An open menu never takes the keyboard focus from the window it opened
    // over, yet its keys (arrows, Enter, Escape, accelerators) are its own.
    Application& app = Application::instance();
    Form* form = form_for(window_id);
    // The popup takes the keys only when the window's own form is missing or does not accept
    // input. A form that accepts input keeps its keys even while a menu is open.
    if (Form* modal = app.modal_form(); modal && modal->popup() && (!form || !app.accepts_input(*form)))
        return modal;
    return form;
}

// The window's size is the form's client size, kept at least 1 pixel each way; its position is the
// client origin in screen coordinates.
void SdlBackend::show_window(Form& form)
{
    SDL_Window* window = window_of(form);
    const Point origin = form.client_to_screen(Point { 0, 0 });
    const int w = std::max(1, form.client_width());
    const int h = std::max(1, form.client_height());
    if (!window) {
        // The window is created hidden, so it can be made modal for its owner before
        // SDL_ShowWindow shows it.
        Uint32 flags = SDL_WINDOW_HIDDEN;
        // A popup's flags win over its border style because of the else chain. A maximized form is
        // always resizable, whatever its border.
        if (form.popup())
            flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR
                | SDL_WINDOW_ALWAYS_ON_TOP;
        else if (form.border_style() == BorderStyle::none)
            flags |= SDL_WINDOW_BORDERLESS;
        else if (form.border_style() == BorderStyle::sizeable
            || form.border_style() == BorderStyle::size_tool_win)
            flags |= SDL_WINDOW_RESIZABLE;
        if (form.border_style() == BorderStyle::tool_window
            || form.border_style() == BorderStyle::size_tool_win)
            flags |= SDL_WINDOW_UTILITY;
        if (form.window_state() == WindowState::maximized)
            flags |= SDL_WINDOW_MAXIMIZED | SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(form.caption().c_str(), origin.x, origin.y, w, h, flags);
        // If SDL cannot create the window, the form keeps no native object and nothing shows; the
        // next call tries again.
        if (!window)
            return;
        auto native = std::make_unique<SdlWindow>();
        native->window = window;
        form.set_native(std::move(native));
    } else {
        SDL_SetWindowSize(window, w, h);
        SDL_SetWindowPosition(window, origin.x, origin.y);
    }
    // A modal form is made modal for the window its owner appears in, which is the host window
    // when the owner is embedded.
    if (form.modal() && form.owner())
        if (SDL_Window* owner = shown_in(*form.owner()))
            SDL_SetWindowModalFor(window, owner);
    SDL_ShowWindow(window);
    // Popups are neither raised nor focused, so the window under a menu keeps the keyboard;
    // keyboard_form relies on this.
    if (!form.popup()) {
        SDL_RaiseWindow(window);
        // Without a window manager nobody else gives the new window the
        // keyboard; a shown form is the active one, as on the desktop.
        SDL_SetWindowInputFocus(window);
    }
    // The form is painted at once so the window does not show empty. It also stays dirty, so the
    // next present_all paints it again.
    m_dirty.insert(&form);
    present(form);
}

void SdlBackend::hide_window(Form& form)
{
    // Leaving the dirty set stops a hidden form from being painted. The SDL window is kept, and a
    // later show_window reuses it.
    m_dirty.erase(&form);
    SDL_Window* window = window_of(form);
    if (!window)
        return;
    SDL_HideWindow(window);
    // Closing a window gives the keyboard back to its owner, as closing a
    // dialog does on the desktop.
    if (Form* owner = form.owner(); owner && owner->visible() && !form.popup())
        if (SDL_Window* back = shown_in(*owner)) {
            SDL_RaiseWindow(back);
            SDL_SetWindowInputFocus(back);
        }
}

// Copies the caption and client size onto the window. The size is set only when it differs, and
// the repaint waits for the next present_all.
void SdlBackend::update_window(Form& form)
{
    SDL_Window* window = window_of(form);
    if (!window)
        return;
    SDL_SetWindowTitle(window, form.caption().c_str());
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != form.client_width() || h != form.client_height())
        SDL_SetWindowSize(window, std::max(1, form.client_width()), std::max(1, form.client_height()));
    m_dirty.insert(&form);
}

void SdlBackend::invalidate(Form& form)
{
    m_dirty.insert(&form);
}

// One round of process_events that waits for input; the form itself is not used.
void SdlBackend::run_modal(Form&)
{
    process_events(true);
}

// Renders the form into its cairo surface, then copies the pixels into the window surface. Only
// the overlap of the two is copied: a window 800×600 with an image 820×600 copies 800×600.
void SdlBackend::present(Form& form)
{
    SDL_Window* window = window_of(form);
    if (!window || !form.visible())
        return;
    form.render();
    SDL_Surface* target = SDL_GetWindowSurface(window);
    cairo_surface_t* source = form.surface();
    if (!target || !source)
        return;
    // Cairo needs a flush before its image data is read directly.
    cairo_surface_flush(source);
    const int w = std::min(target->w, cairo_image_surface_get_width(source));
    const int h = std::min(target->h, cairo_image_surface_get_height(source));
    if (SDL_LockSurface(target) != 0)
        return;
    // The cairo data is read as ARGB8888, and SDL converts it to the window surface's own format
    // and pitch.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(source),
        cairo_image_surface_get_stride(source), target->format->format, target->pixels, target->pitch);
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window);
}

void SdlBackend::present_all()
{
    // The set is taken out before painting, so forms marked while rendering land in a fresh set
    // for the next round instead of changing the one being walked. A moved-from set is left in an
    // unspecified state, hence the clear.
    const std::set<Form*> dirty = std::move(m_dirty);
    m_dirty.clear();
    for (Form* f : dirty) {
        const auto& forms = Application::instance().forms();
        // A form may have left the application's list after it was marked; its pointer is skipped,
        // not painted.
        if (std::find(forms.begin(), forms.end(), f) != forms.end())
            present(*f);
    }
}

// Pending paints go out first. Waiting for at most 50 ms keeps an idle loop from spinning yet lets
// it return regularly. The queue is then drained, and a second paint shows the results of that
// input before returning.
void SdlBackend::process_events(bool wait)
{
    present_all();
    SDL_Event event;
    if (wait) {
        if (SDL_WaitEventTimeout(&event, 50))
            handle(event);
    }
    while (SDL_PollEvent(&event))
        handle(event);
    present_all();
}

void SdlBackend::handle(const SDL_Event& event)
{
    Application& app = Application::instance();
    // Runs every form callback through the application's guard.
    auto guard = [&](auto&& action) { app.guard(action); };
    switch (event.type) {
    case SDL_WINDOWEVENT: {
        Form* form = form_for(event.window.windowID);
        if (!form)
            return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // Only a form that accepts input closes, so a window behind a modal form ignores its
            // close button.
            if (app.accepts_input(*form))
                guard([&] { form->close(); });
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // On expose the whole client area is redrawn, not just a part.
            form->invalidate_client(form->client_rect());
            m_dirty.insert(form);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // For this event data1 and data2 carry the new width and height.
            form->native_resized(event.window.data1, event.window.data2);
            m_dirty.insert(form);
            break;
        case SDL_WINDOWEVENT_MOVED:
            form->native_moved(Point { event.window.data1, event.window.data2 });
            break;
        case SDL_WINDOWEVENT_LEAVE:
            guard([&] { form->dispatch_mouse_leave(); });
            break;
        default:
            break;
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Form* form = form_for(event.button.windowID);
        if (!form)
            return;
        const Point p { event.button.x, event.button.y };
        // Wheel events use the position recorded here and on motion.
        m_mouse = p;
        ShiftState shift = modifiers();
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // A click outside an open menu closes the menu.
            if (Form* modal = app.modal_form(); modal && modal->popup() && !app.accepts_input(*form)) {
                // The click that closes the menu is used up; the form under it never sees it.
                modal->set_modal_result(mrCancel);
                return;
            }
            // SDL counts successive clicks, so a triple click also sets ssDouble.
            if (event.button.clicks >= 2)
                shift |= ssDouble;
            // A non-popup window that is clicked while it lacks the keyboard takes it explicitly,
            // as in show_window.
            if (SDL_Window* window = window_of(*form);
                window && !form->popup() && SDL_GetKeyboardFocus() != window)
                SDL_SetWindowInputFocus(window);
            guard([&] { form->dispatch_mouse_down(p, button_of(event.button.button), shift); });
        } else {
            guard([&] { form->dispatch_mouse_up(p, button_of(event.button.button), shift); });
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        Form* form = form_for(event.motion.windowID);
        if (!form)
            return;
        m_mouse = Point { event.motion.x, event.motion.y };
        guard([&] { form->dispatch_mouse_move(m_mouse, modifiers()); });
        break;
    }
    case SDL_MOUSEWHEEL: {
        Form* form = form_for(event.wheel.windowID);
        if (!form)
            return;
        // One notch is 120 units: one notch up (y = 1) gives 120, and two notches down give -240.
        const int delta = event.wheel.y * 120;
        guard([&] { form->dispatch_mouse_wheel(m_mouse, delta, modifiers()); });
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Form* form = keyboard_form(event.key.windowID);
        if (!form)
            return;
        const std::uint16_t key = virtual_key(event.key.keysym.sym);
        // Keys with no virtual code are dropped here; their typed text still comes as
        // SDL_TEXTINPUT.
        if (key == 0)
            return;
        if (event.type == SDL_KEYDOWN)
            guard([&] { form->dispatch_key_down(key, modifiers()); });
        else
            guard([&] { form->dispatch_key_up(key, modifiers()); });
        break;
    }
    case SDL_TEXTINPUT: {
        Form* form = keyboard_form(event.text.windowID);
        if (!form)
            return;
        const std::string text = event.text.text;
        // The committed text first clears any composition shown, then goes to the form.
        guard([&] { form->dispatch_composition({}); });
        guard([&] { form->dispatch_text_input(text); });
        break;
    }
    case SDL_TEXTEDITING: {
        // Composition goes to the window's own form, not through keyboard_form as keys and
        // committed text do.
        Form* form = form_for(event.edit.windowID);
        if (!form)
            return;
        const std::string text = event.edit.text;
        guard([&] { form->dispatch_composition(text); });
        break;
    }
    default:
        break;
    }
}

Size SdlBackend::screen_size() const
{
    SDL_Rect bounds {};
    // Only display 0 is asked; if SDL cannot tell, 1920×1080 is assumed.
    if (SDL_GetDisplayBounds(0, &bounds) != 0)
        return Size { 1920, 1080 };
    return Size { bounds.w, bounds.h };
}

std::string SdlBackend::clipboard_text()
{
    // SDL's string is copied and then freed with SDL_free; a null result gives an empty string.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlBackend::set_clipboard_text(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

bool SdlBackend::open_url(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlBackend::set_cursor(Cursor cursor)
{
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (cursor) {
    case Cursor::hand:
        id = SDL_SYSTEM_CURSOR_HAND;
        break;
    case Cursor::ibeam:
        id = SDL_SYSTEM_CURSOR_IBEAM;
        break;
    case Cursor::wait:
        id = SDL_SYSTEM_CURSOR_WAIT;
        break;
    case Cursor::size_we:
        id = SDL_SYSTEM_CURSOR_SIZEWE;
        break;
    case Cursor::size_ns:
        id = SDL_SYSTEM_CURSOR_SIZENS;
        break;
    case Cursor::standard:
        break;
    }
    // Each SDL cursor is made once and cached until the destructor. A failed creation is cached as
    // null, so it is not retried and the cursor is left unchanged.
    auto it = m_cursors.find(cursor);
    if (it == m_cursors.end())
        it = m_cursors.emplace(cursor, SDL_CreateSystemCursor(id)).first;
    if (it->second)
        SDL_SetCursor(it->second);
}

void SdlBackend::set_text_input(Form& form, bool on, const Rect& caret)
{
    // Text input stays on so plain letters reach accelerators too; only the
    // IME's window follows the caret.
    if (!on)
        return;
    // The caret of an embedded form is somewhere in its host's window.
    const Point at = form.top_level().screen_to_client(form.client_to_screen(caret.top_left()));
    // A zero-width caret still gives the IME a 1-pixel rectangle.
    SDL_Rect r { at.x, at.y, std::max(1, caret.width()), std::max(1, caret.height()) };
    SDL_SetTextInputRect(&r);
}

} // namespace tavlo::ui
