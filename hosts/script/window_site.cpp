/*
 * Embeds an automation object's form in a control on a script form, looking the form up through
 * NativeWindows on each use. attach() is the shared step: most paint, input and focus handlers
 * call it first, so embedding, sizing and first showing happen when the site is next used. A
 * process-wide list of live sites keeps any window to one site. m_shown records whether this site
 * has shown the form, so show and hide each run once per change.
 */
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

// Every live site, for the one-site-per-window rule.
std::vector<WindowSite*>& sites()
{
    // Holds raw pointers: each constructor adds its site only after both checks pass, and the
    // destructor removes it, so the list never holds a failed or destroyed site.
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
    // Compares against each live site's current form, so a second site for the same window throws
    // before this one is registered.
    for (const WindowSite* site : sites())
        if (site->embedded() == form)
            throw AutomationError(E_INVALIDARG, "The object's window is already shown in a form");
    // This colour fills the site when the object has hidden its form (see paint).
    set_color(ui::clWindow);
    sites().push_back(this);
}

WindowSite::~WindowSite()
{
    // Unregistered before detaching, so no other site sees this one while its forms are being
    // released.
    sites().erase(std::remove(sites().begin(), sites().end(), this), sites().end());
    detach_all();
}

ui::Form* WindowSite::embedded() const
{
    return NativeWindows::form_of(m_object.get());
}

void WindowSite::detach_all()
{
    // Every form that still names this site, also one the object has
    // replaced since: none may keep pointing at a site that is gone.
    const std::vector<ui::Form*> forms = ui::Application::instance().forms();
    for (ui::Form* form : forms)
        if (form->embedding_site() == this)
            form->embed_in(nullptr);
    m_shown = false;
}

ui::Form* WindowSite::attach()
{
    ui::Form* form = embedded();
    // Without a host form the site cannot embed yet; the object's form is still returned so
    // callers can forward input.
    if (form == nullptr || this->form() == nullptr)
        return form;
    // A different form, or one another site took, is re-embedded here; detach_all first frees any
    // older form still naming this site.
    if (form->embedding_site() != this) {
        detach_all();
        form->set_position(ui::FormPosition::designed);
        form->embed_in(this);
    }
    if (form->client_width() != width() || form->client_height() != height())
        form->set_client_size(width(), height());
    // Shown only once; visible_changed clears m_shown when the site hides, so the next attach
    // shows it again.
    if (!m_shown && showing()) {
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
    // Only a form this site has shown is hidden, so an object's own hidden form is left alone.
    if (form != nullptr && m_shown && !visible()) {
        m_shown = false;
        form->hide();
    }
}

void WindowSite::focus_changed(bool gained)
{
    Control::focus_changed(gained);
    ui::Application& app = ui::Application::instance();
    // The focus may come as the site's form is shown, before any paint.
    ui::Form* form = gained ? attach() : embedded();
    if (form == nullptr || form->embedding_site() != this)
        return;
    // Its focused control shows the focus only while the site has it.
    form->invalidate();
    if (gained && form->visible())
        app.set_active_form(form);
    else if (!gained && form->contains_form(app.active_form()))
        app.set_active_form(this->form()->visible() ? this->form() : nullptr);
}

void WindowSite::paint(ui::Canvas& canvas)
{
    const ui::Rect area { 0, 0, width(), height() };
    ui::Form* form = attach();
    if (form == nullptr) {
        // No window to show: the site paints as an empty work area.
        canvas.fill_rect(area, ui::clAppWorkSpace);
        return;
    }
    if (!form->visible()) {
        // Hidden by its object: the site is empty.
        if (m_shown) {
            canvas.fill_rect(area, color());
            return;
        }
        // Not shown yet, as the site's form is not: what it will show. A
        // hidden form keeps no damage, so all of it is painted.
        form->invalidate_client(form->client_rect());
    }
    // The form draws into its own surface, which is copied at the site's origin and clipped to the
    // site's size.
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
    // The base handler runs first for the site's own events; the form then gets the point in site
    // coordinates, which are its client coordinates.
    Control::mouse_down(button, shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_down(p, button, shift);
}

void WindowSite::mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    Control::mouse_up(button, shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_up(p, button, shift);
}

void WindowSite::mouse_move(ui::ShiftState shift, ui::Point p)
{
    Control::mouse_move(shift, p);
    if (ui::Form* form = attach())
        form->dispatch_mouse_move(p, shift);
}

// Does not attach: a leave is forwarded only to a form already embedded here.
void WindowSite::mouse_leave()
{
    if (ui::Form* form = embedded(); form != nullptr && form->embedding_site() == this)
        form->dispatch_mouse_leave();
}

bool WindowSite::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    ui::Form* form = attach();
    // With no form the base class decides; otherwise the wheel counts as handled.
    if (form == nullptr)
        return Control::mouse_wheel(shift, delta, p);
    form->dispatch_mouse_wheel(p, delta, shift);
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
    // The base handler takes key by reference and may set it to 0; a cleared key is not passed on.
    if (ui::Form* form = attach(); form != nullptr && key != 0)
        form->dispatch_key_down(key, shift);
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
}

void WindowSite::composition(std::string_view text)
{
    // Passed on with no base call and no empty check.
    if (ui::Form* form = attach())
        form->dispatch_composition(text);
}

} // namespace tavlo::script
