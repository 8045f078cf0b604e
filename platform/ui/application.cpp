/*
 * Holds the process-wide user-interface state behind one instance built on first use. The backend,
 * chosen when first needed, carries the screen, clipboard, link and event calls. Registered forms
 * are tracked as the active form, the open popup and a stack of modal forms, and that stack
 * decides which forms take input. Event handlers run through guard, which sends errors to a hook
 * or to one message box at a time; unregister_form drops a form from every list, including the
 * active form and the popup.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "platform/text/ascii_case.h"
#include "platform/ui/form.h"
#include "platform/ui/headless_backend.h"
#include "platform/ui/message_box.h"
#include "platform/ui/sdl_backend.h"

namespace tavlo::ui {

namespace {

std::unique_ptr<Backend> choose_backend()
{
    // An unknown value is reported and then ignored, so the choice falls to the display test
    // below.
    const char* forced = std::getenv("TAVLO_UI_BACKEND");
    const std::string choice = forced ? forced : "";
    if (choice == "headless")
        return std::make_unique<HeadlessBackend>();
    if (!choice.empty() && choice != "windowed")
        std::fprintf(stderr,
            "tavlo: TAVLO_UI_BACKEND=%s is neither headless nor windowed; choosing by display\n",
            choice.c_str());
    // A variable set to an empty string counts as no display.
    const bool display = (std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
        || (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
    if (choice == "windowed" || display) {
        // create yields null when SDL cannot start, and that case falls through to headless.
        if (auto sdl = SdlBackend::create())
            return sdl;
        // Nothing may wait for a window nobody can see: run headless, and say
        // so when windows were asked for.
        if (choice == "windowed")
            std::fprintf(stderr, "tavlo: no display for windows (%s); running headless\n",
                SdlBackend::last_error().c_str());
    }
    return std::make_unique<HeadlessBackend>();
}

} // namespace

Application& Application::instance()
{
    // Built on the first call and kept until the process ends; the constructor is private, so this
    // is the only instance.
    static Application app;
    return app;
}

Application::Application()
{
    // The menu font of a Korean desktop.
    m_menu_font = Font("굴림", 9);
    m_menu_font.set_charset(HANGEUL_CHARSET_ID);
    m_menu_font.set_color(clMenuText);
}

Application::~Application() = default;

Backend& Application::backend()
{
    if (!m_backend)
        m_backend = choose_backend();
    return *m_backend;
}

void Application::pop_modal(Form& form)
{
    // Removes the form wherever it sits in the stack, not only from the top; a form that is not
    // there is ignored.
    auto it = std::find(m_modal_stack.begin(), m_modal_stack.end(), &form);
    if (it != m_modal_stack.end())
        m_modal_stack.erase(it);
}

bool Application::accepts_input(const Form& form) const
{
    const Form* modal = modal_form();
    if (!modal)
        return true;
    // Walks the owner chain: a dialog owned by the modal form accepts input, but the modal form's
    // own owner does not.
    for (const Form* f = &form; f; f = f->owner())
        if (f == modal)
            return true;
    return false;
}

void Application::guard(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        handle_exception(std::current_exception());
    }
}

void Application::handle_exception(std::exception_ptr error)
{
    std::string message = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Only standard exceptions reach the hook; anything else is shown as "unknown error".
        if (m_on_exception) {
            try {
                m_on_exception(e);
                return;
            } catch (...) {
                // A failing hook must not take the process down; fall back to
                // the box.
            }
        }
        message = e.what();
    } catch (...) { }
    // An error raised while an error box is up is not shown again, so a
    // failing paint or driver cannot loop.
    if (m_in_error_box)
        return;
    m_in_error_box = true;
    try {
        message_box(message, m_title, MessageButtons::ok, m_active_form);
    } catch (...) { }
    // The flag is cleared even when message_box throws, since that throw is swallowed above.
    m_in_error_box = false;
}

void Application::set_hint(const std::string& hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    if (on_hint)
        guard([&] { on_hint(m_hint); });
}

Size Application::screen_size()
{
    return backend().screen_size();
}

bool Application::open_url(const std::string& url)
{
    static constexpr std::string_view schemes[] = { "http://", "https://", "ftp://", "mailto:" };
    const auto allowed = [&](std::string_view scheme) {
        return url.size() > scheme.size() && text::starts_with_ignoring_case(url, scheme);
    };
    if (std::none_of(std::begin(schemes), std::end(schemes), allowed))
        return false;
    // Control characters would let an address carry a second argument or line.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return false;
    if (!backend().open_url(url))
        return false;
    // Only addresses the backend accepted are logged.
    m_opened_urls.push_back(url);
    return true;
}

std::string Application::clipboard_text()
{
    return backend().clipboard_text();
}

void Application::set_clipboard_text(const std::string& text)
{
    backend().set_clipboard_text(text);
}

void Application::register_form(Form& form)
{
    m_forms.push_back(&form);
}

void Application::unregister_form(Form& form)
{
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
    pop_modal(form);
    if (m_active_form == &form)
        m_active_form = nullptr;
    if (m_open_popup == &form)
        m_open_popup = nullptr;
}

void Application::set_active_form(Form* form)
{
    if (form == m_active_form)
        return;
    Form* old = m_active_form;
    // The new form is already active before either handler runs, and the old form's handler runs
    // first.
    m_active_form = form;
    if (old && old->on_deactivate)
        guard([&] { old->on_deactivate(*old); });
    if (form && form->on_activate)
        guard([&] { form->on_activate(*form); });
}

void Application::close_popup_unless(const Form* form)
{
    if (!m_open_popup || m_open_popup == form)
        return;
    Form* popup = m_open_popup;
    // Cleared before hide, so a call back into here from hide finds no popup to hide again.
    m_open_popup = nullptr;
    popup->hide();
}

std::vector<std::uint8_t> Application::screenshot(Form& form)
{
    return form.capture().save_png();
}

void Application::process_messages()
{
    backend().process_events(false);
}

void Application::run(Form& main_form)
{
    if (!main_form.visible())
        main_form.show();
    // Headless, run only shows the form; windowed, it blocks on events until the form is hidden.
    if (backend().headless())
        return;
    while (main_form.visible())
        backend().process_events(true);
}

} // namespace tavlo::ui
