#include "hosts/script/window_site.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

#include "hosts/script/automation_error.h"
#include "hosts/script/native_windows.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"

namespace tavlo::script {

namespace {

// Every live site, for refresh_all() and the one-site-per-window rule.
std::vector<WindowSite*>& sites()
{
    static std::vector<WindowSite*> list;
    return list;
}

} // namespace

WindowSite::WindowSite(IUnknown* object)
    : m_object(object)
{
    ui::Form* form = NativeWindows::form_of(object);
    if (form == nullptr)
        throw AutomationError(E_NOINTERFACE, "The object has no window that a form can show");
    for (const WindowSite* site : sites())
        if (site->embedded() == form)
            throw AutomationError(E_INVALIDARG, "The object's window is already shown in a form");
    set_color(ui::clWindow);
    sites().push_back(this);
}

WindowSite::~WindowSite()
{
    sites().erase(std::remove(sites().begin(), sites().end(), this), sites().end());
    if (ui::Form* form = embedded()) {
        if (m_shown)
            form->hide();
        form->set_owner(nullptr);
    }
}

ui::Form* WindowSite::embedded() const
{
    return NativeWindows::form_of(m_object.get());
}

void WindowSite::refresh_all()
{
    for (WindowSite* site : sites()) {
        const ui::Form* form = site->embedded();
        if (form != nullptr && !form->damage().empty() && site->showing())
            site->invalidate();
    }
}

ui::Form* WindowSite::attach()
{
    ui::Form* form = embedded();
    if (form == nullptr || this->form() == nullptr)
        return form;
    form->set_owner(this->form());
    form->set_position(ui::FormPosition::designed);
    // Popups of the object (its menus) open where the site is on the screen.
    const ui::Point screen = to_screen(ui::Point { 0, 0 });
    const ui::Point origin = form->client_origin();
    if (form->left() != screen.x - origin.x || form->top() != screen.y - origin.y)
        form->set_bounds(screen.x - origin.x, screen.y - origin.y, form->width(), form->height());
    if (form->client_width() != width() || form->client_height() != height())
        form->set_client_size(width(), height());
    // FIXME: a windowed backend would open a native window for the form, so
    // there it stays hidden: it paints in the site but takes no input until
    // the UI kit can show a form inside another one's site.
    const bool may_show = ui::Application::instance().headless();
    if (may_show && !m_shown && showing()) {
        m_shown = true;
        form->show();
    }
    return form;
}

void WindowSite::bounds_changed()
{
    attach();
}

void WindowSite::visible_changed()
{
    ui::Form* form = embedded();
    if (form != nullptr && m_shown && !visible()) {
        m_shown = false;
        form->hide();
    }
}

void WindowSite::paint(ui::Canvas& canvas)
{
    const ui::Rect area { 0, 0, width(), height() };
    ui::Form* form = attach();
    if (form == nullptr) {
        canvas.fill_rect(area, ui::clAppWorkSpace);
        return;
    }
    form->invalidate_client(form->client_rect());
    form->render();
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_set_source_surface(cr, form->surface(), 0, 0);
    cairo_rectangle(cr, 0, 0, width(), height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void WindowSite::mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    Control::mouse_down(button, shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_down(p, button, shift);
}

void WindowSite::mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    Control::mouse_up(button, shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_up(p, button, shift);
    refresh_all();
}

void WindowSite::mouse_move(ui::ShiftState shift, ui::Point p)
{
    Control::mouse_move(shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_move(p, shift);
}

bool WindowSite::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    ui::Form* form = attach();
    if (form == nullptr)
        return Control::mouse_wheel(shift, delta, p);
    form->dispatch_mouse_wheel(p, delta, shift);
    refresh_all();
    return true;
}

bool WindowSite::wants_key(std::uint16_t key, ui::ShiftState) const
{
    // Tab still moves between the host form's controls.
    return key != ui::vk::tab;
}

void WindowSite::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    Control::key_down(key, shift);
    if (ui::Form* form = attach(); form != nullptr && key != 0)
        form->dispatch_key_down(key, shift);
    refresh_all();
}

void WindowSite::key_up(std::uint16_t& key, ui::ShiftState shift)
{
    Control::key_up(key, shift);
    if (ui::Form* form = attach(); form != nullptr && key != 0)
        form->dispatch_key_up(key, shift);
}

void WindowSite::key_press(char32_t& key)
{
    Control::key_press(key);
    if (ui::Form* form = attach(); form != nullptr && key != 0)
        form->dispatch_key_press(key);
    refresh_all();
}

void WindowSite::composition(std::string_view text)
{
    if (ui::Form* form = attach())
        form->dispatch_composition(text);
}

} // namespace tavlo::script
