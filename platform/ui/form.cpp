/*
 * Implements a window control that is either a top-level window or embedded in a site control of
 * another form. Frame and caption sizes come from the border style, and they drive every
 * conversion between outer bounds, client rectangle and screen points. Showing, hiding, activation
 * and modal runs go either to the backend window or, when embedded, to the site's invalidation.
 * Mouse and key input is routed to children through three pointers (active, capture, hover), which
 * are cleared whenever the control they point into is destroyed or hidden. Damage from
 * invalidations and resizes collects in m_damage until render() repaints just that area into a
 * cairo image surface.
 */
#include "platform/ui/form.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "platform/text/ascii_case.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/key.h"

namespace tavlo::ui {

namespace {

// Whether a form is embedded, at any depth, in that site.
bool shows_in(Form* form, const Control* site)
{
    // Each step moves from a form to the form that owns its site; the walk stops at a form with no
    // site, so a null form or a form that is not embedded yields false.
    for (; form && form->embedding_site(); form = form->embedding_site()->form())
        if (form->embedding_site() == site)
            return true;
    return false;
}

} // namespace

Form::Form()
{
    // Forms start hidden; set_visible(true) does the placement, activation and initial focus.
    m_is_form = true;
    m_visible = false;
    set_color(clBtnFace);
    font().set_color(clWindowText);
    set_parent_font(false);
    // Outer bounds, so the default client area depends on the border style: 312x211 for sizeable.
    m_bounds = Rect::from_size(0, 0, 320, 240);
    Application::instance().register_form(*this);
}

Form::~Form()
{
    // Set first so bounds_changed, invalidate_client and control_destroyed stop reacting while the
    // form is torn down; that is also why the three pointers are cleared by hand below.
    m_destroying = true;
    Application& app = Application::instance();
    if (m_visible) {
        m_visible = false;
        if (m_site)
            m_site->invalidate();
        else
            app.backend().hide_window(*this);
    }
    m_native.reset();
    m_active = m_capture = m_hover = nullptr;
    app.unregister_form(*this);
    // Children leave while the form is still a form.
    m_children.clear();
    // The surface is released last, after the children are gone.
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void Form::set_border_style(BorderStyle style)
{
    // Captured under the old style so the client area keeps its size and only the outer size
    // changes: a sizeable 320x240 form (client 312x211) becomes 312x211 outside with style none.
    const Size client = client_rect().size();
    m_border_style = style;
    set_client_size(client.width, client.height);
    invalidate();
}

int Form::frame_width() const
{
    // Sizeable styles get a 4-pixel frame, every other framed style 3, none 0.
    switch (m_border_style) {
    case BorderStyle::none:
        return 0;
    case BorderStyle::sizeable:
    case BorderStyle::size_tool_win:
        return 4;
    default:
        return 3;
    }
}

int Form::caption_height() const
{
    // Tool-window styles use the short caption; every other framed style uses 21 pixels.
    switch (m_border_style) {
    case BorderStyle::none:
        return 0;
    case BorderStyle::tool_window:
    case BorderStyle::size_tool_win:
        return 17;
    default:
        return 21;
    }
}

Point Form::client_origin() const
{
    // For sizeable the client area starts at (4, 25): the frame, then the caption below it.
    return Point { frame_width(), frame_width() + caption_height() };
}

Rect Form::client_rect() const
{
    const int f = frame_width();
    // Both sizes are clamped at zero so a form smaller than its frame reports an empty client area
    // rather than a negative one.
    return Rect { 0, 0, std::max(0, width() - 2 * f), std::max(0, height() - 2 * f - caption_height()) };
}

void Form::set_client_size(int width, int height)
{
    const int f = frame_width();
    // The inverse of client_rect(): adds the frame on both sides and the caption on top to the
    // wanted client size, keeping the current left and top.
    set_bounds(left(), top(), width + 2 * f, height + 2 * f + caption_height());
}

Point Form::client_to_screen(Point p) const
{
    // An embedded form's client area sits at its site's origin, so the site does the mapping and
    // the form's own bounds are ignored.
    if (m_site)
        return m_site->to_screen(p);
    const Point o = client_origin();
    return Point { left() + o.x + p.x, top() + o.y + p.y };
}

Point Form::screen_to_client(Point p) const
{
    if (m_site) {
        const Point o = m_site->to_screen(Point { 0, 0 });
        return Point { p.x - o.x, p.y - o.y };
    }
    const Point o = client_origin();
    return Point { p.x - left() - o.x, p.y - top() - o.y };
}

// Moving from one site to another, or from a site to none, hides the form through
// set_visible(false). Only a form leaving its own window keeps m_visible, so it goes on showing in
// the new site.
void Form::embed_in(Control* site)
{
    if (site == m_site)
        return;
    Application& app = Application::instance();
    if (m_site && m_visible)
        set_visible(false);
    if (!m_site && m_visible) {
        // Out of its own window and into the site, still shown.
        app.backend().hide_window(*this);
        // The backend window is gone, so activation passes to a visible owner, if any.
        if (app.active_form() == this)
            app.set_active_form(m_owner && m_owner->visible() ? m_owner : nullptr);
    }
    // The native window is dropped in every case; it belongs to neither the old nor the new site.
    m_native.reset();
    m_site = site;
    // The owner follows the site's form; a null site leaves no owner.
    m_owner = site ? site->form() : nullptr;
    // Press, hover and click state refer to the old coordinates and are reset.
    m_capture = nullptr;
    m_hover = nullptr;
    m_click_armed = false;
    if (m_site && m_visible) {
        // The whole client area is damaged so the first render in the new site paints everything.
        m_damage = client_rect();
        m_site->invalidate();
    }
}

Form& Form::top_level()
{
    Form* form = this;
    // Stops at a form with no site, or at a site that belongs to no form.
    while (form->m_site && form->m_site->form())
        form = form->m_site->form();
    return *form;
}

bool Form::contains_form(const Form* form) const
{
    // The chain starts at the given form itself, so a form contains itself; each step goes to the
    // form owning the current site.
    for (; form; form = form->m_site ? form->m_site->form() : nullptr)
        if (form == this)
            return true;
    return false;
}

void Form::bounds_changed()
{
    // The whole client area is damaged even while hidden; on_resize runs whether the form is shown
    // or not.
    m_damage = client_rect();
    if (m_visible && !m_destroying) {
        if (m_site)
            m_site->invalidate();
        else
            Application::instance().backend().update_window(*this);
    }
    if (on_resize)
        guard([&] { on_resize(*this); });
}

void Form::caption_changed()
{
    // Embedded forms draw no caption of their own, so only a shown native window is updated.
    if (m_visible && !m_site)
        Application::instance().backend().update_window(*this);
}

void Form::native_moved(Point client_screen_origin)
{
    const Point o = client_origin();
    // The backend reports where the client area starts on the screen; subtracting the client
    // origin gives the outer corner, e.g. (104, 75) with a sizeable frame puts left/top at (100,
    // 50). The size is kept.
    m_bounds = m_bounds.offset(
        client_screen_origin.x - o.x - m_bounds.left, client_screen_origin.y - o.y - m_bounds.top);
}

void Form::native_resized(int client_width, int client_height)
{
    // An unchanged client size costs no damage and fires no resize event.
    if (client_width == this->client_width() && client_height == this->client_height())
        return;
    const Size old_client = client_rect().size();
    const int f = frame_width();
    // m_bounds is written directly rather than through set_bounds.
    m_bounds = Rect::from_size(left(), top(), client_width + 2 * f, client_height + 2 * f + caption_height());
    m_damage = client_rect();
    client_resized(old_client);
    if (on_resize)
        guard([&] { on_resize(*this); });
}

void Form::set_window_state(WindowState state)
{
    m_window_state = state;
    // Only a shown native form is resized at once; otherwise place_on_screen applies the state
    // when it is shown. Returning to normal leaves the bounds as they are.
    if (state == WindowState::maximized && m_visible && !m_site) {
        const Size screen = Application::instance().screen_size();
        set_bounds(0, 0, screen.width, screen.height);
    }
}

void Form::place_on_screen()
{
    const Size screen = Application::instance().screen_size();
    // Maximized forms are fitted to the screen on every show; other states are placed once per
    // form.
    if (m_window_state == WindowState::maximized) {
        set_bounds(0, 0, screen.width, screen.height);
        m_placed = true;
        return;
    }
    if (m_placed)
        return;
    m_placed = true;
    Rect area { 0, 0, screen.width, screen.height };
    // owner_form_center centers on the owner's outer rectangle, taken from its site's screen
    // position when the owner is embedded; without an owner it centers on the screen, as
    // screen_center and desktop_center do.
    if (m_position == FormPosition::owner_form_center && m_owner) {
        // An embedded owner is where its site is on the screen.
        const Point o
            = m_owner->m_site ? m_owner->client_to_screen(Point { 0, 0 }) : m_owner->bounds().top_left();
        area = Rect::from_size(o.x, o.y, m_owner->width(), m_owner->height());
    }
    if (m_position != FormPosition::designed) {
        const int x = area.left + (area.width() - width()) / 2;
        const int y = area.top + (area.height() - height()) / 2;
        // A 320x240 form on a 1024x768 screen lands at (352, 264); a form larger than the area is
        // pinned at 0 instead of going negative.
        m_bounds = m_bounds.offset(std::max(0, x) - m_bounds.left, std::max(0, y) - m_bounds.top);
    }
}

void Form::set_visible(bool visible)
{
    if (visible == m_visible)
        return;
    Application& app = Application::instance();
    if (visible) {
        if (!m_site)
            place_on_screen();
        m_visible = true;
        m_damage = client_rect();
        realign();
        // An embedded form appears with its site's form, which keeps the
        // activation until the user clicks into the embedded one.
        if (m_site)
            m_site->invalidate();
        else
            app.backend().show_window(*this);
        // Popups and embedded forms never take activation when shown.
        if (!m_popup && !m_site)
            app.set_active_form(this);
        // A control chosen while the form was hidden now gets the focus; otherwise the first
        // control in tab order does.
        if (m_active)
            m_active->focus_changed(true);
        else
            select_next(true);
        if (on_show)
            guard([&] { on_show(*this); });
    } else {
        m_visible = false;
        // Press and hover state end with the form, so no later release or leave goes to a control
        // on a hidden form.
        m_capture = nullptr;
        m_hover = nullptr;
        if (m_site)
            m_site->invalidate();
        else
            app.backend().hide_window(*this);
        // Activation returns to the owner only if it is still shown.
        if (app.active_form() == this)
            app.set_active_form(m_owner && m_owner->visible() ? m_owner : nullptr);
        if (on_hide)
            guard([&] { on_hide(*this); });
    }
}

void Form::close()
{
    bool can_close = true;
    if (on_close_query)
        guard([&] { on_close_query(*this, can_close); });
    // on_close_query can veto by clearing can_close, and then nothing else happens.
    if (!can_close)
        return;
    CloseAction action = CloseAction::hide;
    if (on_close)
        guard([&] { on_close(*this, action); });
    // Only CloseAction::none keeps the form open; every other action just hides it here.
    if (action == CloseAction::none)
        return;
    // A modal form closed without a choice gets default_modal_result(), which ends the loop in
    // show_modal.
    if (m_modal && m_modal_result == mrNone)
        m_modal_result = default_modal_result();
    hide();
}

void Form::finish_modal()
{
    // on_close is told about the close, but the action it picks is not used; the form always
    // hides.
    CloseAction action = CloseAction::hide;
    if (on_close)
        guard([&] { on_close(*this, action); });
    hide();
}

ModalResult Form::show_modal()
{
    // Nested calls on the same form are refused before any state changes.
    if (m_modal)
        throw std::logic_error("the window is already modal");
    Application& app = Application::instance();
    Backend& backend = app.backend();
    // Without an explicit owner, a non-popup modal form is owned by whatever form was active, so
    // hiding it returns activation there.
    if (!m_owner && !m_popup)
        m_owner = app.active_form();
    m_modal = true;
    m_modal_result = mrNone;
    // The button that opened this window is released over it: whatever the
    // other windows were pressing must not go on when the mouse comes back.
    for (Form* form : app.forms())
        if (form != this)
            form->release_capture();
    // Pushed before showing so the application treats this form as the modal one from its first
    // frame.
    app.push_modal(*this);
    show();
    bool driven = false;
    // The driver runs once and synchronously, before any loop; it may set a result or close the
    // form, and the code below handles either.
    if (const ModalDriver& driver = app.modal_driver()) {
        driven = true;
        // The driver may replace itself; keep the one we call alive.
        ModalDriver keep = driver;
        app.guard([&] { keep(*this); });
    }
    auto still_open = [this] { return m_visible && m_modal_result == mrNone; };
    if (!backend.headless()) {
        // Each time a result is set, on_close_query may refuse it. A refusal resets the result to
        // mrNone and the loop keeps running. The loop also ends if the form is hidden some other
        // way.
        while (m_visible) {
            if (m_modal_result != mrNone) {
                bool can_close = true;
                if (on_close_query)
                    guard([&] { on_close_query(*this, can_close); });
                if (can_close)
                    break;
                m_modal_result = mrNone;
            }
            backend.run_modal(*this);
        }
    } else if (still_open()) {
        // Nothing may wait for a person here: close at once.
        m_modal_result = default_modal_result();
        // The result comes from the default, not from the driver, so the log records it as
        // undriven.
        driven = false;
    } else if (m_visible && m_modal_result != mrNone) {
        bool can_close = true;
        if (on_close_query)
            guard([&] { on_close_query(*this, can_close); });
        // A refusal cannot be waited out headless; the window closes anyway
        // and the log shows the result it was given.
    }
    // A form that was hidden without a result reports mrCancel.
    if (m_modal_result == mrNone)
        m_modal_result = mrCancel;
    // finish_modal only runs if the form is still shown; a form already hidden is not closed
    // twice.
    if (m_visible)
        finish_modal();
    app.pop_modal(*this);
    m_modal = false;
    // Logged after the modal flag is cleared, with the final result.
    app.record_modal(ModalEvent { modal_kind(), caption(), modal_text(), m_modal_result, driven });
    return m_modal_result;
}

// --- focus

void Form::collect_tab_controls(Control& parent, std::vector<Control*>& out) const
{
    std::vector<Control*> kids;
    for (auto& c : parent.children())
        kids.push_back(c.get());
    // A stable sort keeps child order among equal tab_order values.
    std::stable_sort(
        kids.begin(), kids.end(), [](Control* a, Control* b) { return a->tab_order() < b->tab_order(); });
    for (Control* c : kids) {
        // Hidden or disabled controls are skipped with their whole subtree. A control that is no
        // tab stop is left out, but its children are still searched (depth-first, parent before
        // children).
        if (!c->visible() || !c->enabled())
            continue;
        if (c->can_focus() && c->tab_stop())
            out.push_back(c);
        collect_tab_controls(*c, out);
    }
}

void Form::select_next(bool forward)
{
    std::vector<Control*> order;
    collect_tab_controls(*this, order);
    if (order.empty())
        return;
    // With order [a, b, c], forward from c wraps to a and backward from a wraps to c. An active
    // control not in the list starts at the first (forward) or the last (backward).
    auto it = std::find(order.begin(), order.end(), m_active);
    Control* next = nullptr;
    if (it == order.end()) {
        next = forward ? order.front() : order.back();
    } else if (forward) {
        next = (it + 1 == order.end()) ? order.front() : *(it + 1);
    } else {
        next = (it == order.begin()) ? order.back() : *(it - 1);
    }
    focus_control(next);
}

bool Form::focus_control(Control* control)
{
    if (control == m_active)
        return true;
    if (control) {
        // Null is allowed and clears the focus. Otherwise the control must belong to this form,
        // take focus, be enabled, and be visible with every parent up to the form.
        if (control->form() != this || !control->can_focus() || !control->effectively_enabled())
            return false;
        for (const Control* c = control; c && c != this; c = c->parent())
            if (!c->visible())
                return false;
    }
    // A hidden form only remembers its active control; it takes the focus
    // when the form is shown.
    if (!m_visible) {
        m_active = control;
        return true;
    }
    // The old control loses focus first; its handler may move the focus elsewhere. The new control
    // is told only if it is still the active one, and the return value says whether it ended up
    // with the focus.
    Control* old = m_active;
    m_active = control;
    if (old)
        old->focus_changed(false);
    if (m_active == control && control)
        control->focus_changed(true);
    return m_active == control;
}

namespace {

Button* find_button(const Control& parent, bool (Button::*role)() const)
{
    // Depth-first in child order, so the first matching button found wins. Non-showing or disabled
    // controls hide their whole subtree; role is the Button predicate to test.
    for (auto& c : parent.children()) {
        if (!c->showing() || !c->effectively_enabled())
            continue;
        if (auto* b = dynamic_cast<Button*>(c.get()); b && (b->*role)())
            return b;
        if (Button* found = find_button(*c, role))
            return found;
    }
    return nullptr;
}

} // namespace

Control* Form::default_button() const
{
    return find_button(*this, &Button::is_default);
}

Control* Form::cancel_button() const
{
    return find_button(*this, &Button::cancel);
}

void Form::control_destroyed(Control& control)
{
    if (m_destroying)
        return;
    // A pointer is cleared when it points at the control or at anything inside it.
    auto inside = [&](Control* c) {
        for (; c; c = c->parent())
            if (c == &control)
                return true;
        return false;
    };
    if (inside(m_active)) {
        // No focus_changed is sent to a control that is being destroyed, and no new focus is
        // chosen.
        m_active = nullptr;
    }
    if (inside(m_capture))
        m_capture = nullptr;
    if (inside(m_hover))
        m_hover = nullptr;
}

void Form::control_hidden(Control& control)
{
    auto inside = [&](Control* c) {
        for (; c; c = c->parent())
            if (c == &control)
                return true;
        return false;
    };
    if (inside(m_capture))
        m_capture = nullptr;
    if (inside(m_hover))
        m_hover = nullptr;
    // Unlike destruction, a hidden control is told that it lost the focus. Nothing else takes the
    // focus.
    if (inside(m_active)) {
        Control* old = m_active;
        m_active = nullptr;
        old->focus_changed(false);
    }
}

// --- input

Control* Form::control_at(Point p) const
{
    const Control* current = this;
    Point local = p;
    for (;;) {
        const Control* hit = nullptr;
        const Rect cr = current->client_rect();
        const auto& kids = current->children();
        // Children are tried from last to first, so the one drawn on top wins; hidden and
        // non-hit-testable children let the point through.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const Control& c = **it;
            if (!c.visible() || !c.hit_testable())
                continue;
            if (c.bounds().offset(cr.left, cr.top).contains(local)) {
                hit = &c;
                break;
            }
        }
        if (!hit)
            return const_cast<Control*>(current);
        // The point moves into the hit child's space: its position and the parent's client offset
        // are subtracted. For example, (50, 40) over a child at (10, 20) in a parent whose client
        // starts at (0, 0) becomes (40, 20).
        local = Point { local.x - hit->left() - cr.left, local.y - hit->top() - cr.top };
        current = hit;
    }
}

Point Form::local_point(const Control& control, Point client) const
{
    // Converts form-client coordinates into the control's own by subtracting where its origin lies
    // in the form.
    const Point origin = control.to_form(Point { 0, 0 });
    return Point { client.x - origin.x, client.y - origin.y };
}

void Form::dispatch_mouse_down(Point p, MouseButton button, ShiftState shift)
{
    Application& app = Application::instance();
    Control* target = control_at(p);
    // Runs before the input check, so a click anywhere but on the popup's anchor closes another
    // form's open popup.
    if (Form* open = app.open_popup(); open && open != this && open->popup_anchor() != target)
        app.close_popup_unless(this);
    if (!m_visible || !app.accepts_input(*this))
        return;
    // A click on the site of an embedded form that is active already leaves
    // the activation there, so the embedded form does not see it go and
    // come back.
    if (!m_popup && !shows_in(app.active_form(), target))
        app.set_active_form(this);
    // A disabled target still lets the click activate the form, but gets nothing else.
    if (!target->effectively_enabled())
        return;
    if (target->can_focus())
        target->set_focus();
    // For controls that take a double click as a second click, the double flag is dropped before
    // anything else sees it.
    if (target->double_click_is_click())
        shift &= ~static_cast<ShiftState>(ssDouble);
    m_capture = target;
    // Only a single left press can become a click on release.
    m_click_armed = button == MouseButton::left && !(shift & ssDouble);
    const Point local = local_point(*target, p);
    if ((shift & ssDouble) && button == MouseButton::left)
        target->dbl_click();
    // Capture is set before dbl_click; if that handler releases or moves the capture, mouse_down
    // is skipped.
    if (m_capture == target)
        target->mouse_down(button, shift, local);
}

void Form::dispatch_mouse_up(Point p, MouseButton button, ShiftState shift)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    // While captured, the release goes to the pressed control even when the pointer is elsewhere.
    Control* target = m_capture ? m_capture : control_at(p);
    m_capture = nullptr;
    if (!target->effectively_enabled())
        return;
    const Point local = local_point(*target, p);
    const bool armed = m_click_armed;
    m_click_armed = false;
    target->mouse_up(button, shift, local);
    // The release point is tested against the target's own 0-based rectangle. Click needs an armed
    // left press released inside a control that clicks on release and is still on this form after
    // mouse_up; right releases inside open the context popup.
    const bool inside = Rect { 0, 0, target->width(), target->height() }.contains(local);
    if (button == MouseButton::left && armed && inside && target->clicks_on_mouse_up()
        && target->form() == this)
        target->click();
    if (button == MouseButton::right && inside && target->form() == this)
        target->context_popup(local);
}

void Form::dispatch_mouse_move(Point p, ShiftState shift)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    // While a control holds the capture, it stays the hover target, so no other control sees enter
    // or leave during a drag.
    Control* target = m_capture ? m_capture : control_at(p);
    if (target != m_hover) {
        if (m_hover)
            m_hover->mouse_leave();
        m_hover = target;
        target->mouse_enter();
        app.backend().set_cursor(target->cursor());
        // The hint is updated only when it is wanted or not empty, so moving onto a control
        // without one leaves the previous hint in place.
        if (target->show_hint() || !target->hint().empty())
            app.set_hint(target->hint());
    }
    if (target->effectively_enabled())
        target->mouse_move(shift, local_point(*target, p));
}

void Form::control_cursor_changed(const Control& control)
{
    if (&control == m_hover || &control == m_capture)
        Application::instance().backend().set_cursor(control.cursor());
}

void Form::release_capture()
{
    Control* captured = m_capture;
    // Cleared before capture_lost runs, so the handler sees no capture and a nested call does not
    // notify twice.
    m_capture = nullptr;
    m_click_armed = false;
    if (captured)
        captured->capture_lost();
}

void Form::dispatch_mouse_leave()
{
    // A leave during a press is ignored; the captured control keeps its hover until release.
    if (m_hover && !m_capture) {
        Control* hover = m_hover;
        m_hover = nullptr;
        hover->mouse_leave();
    }
}

void Form::dispatch_mouse_wheel(Point p, int delta, ShiftState shift)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    // The wheel bubbles from the deepest control up to the form until a handler returns true; a
    // disabled control is passed over but its parents still get a turn.
    for (Control* c = control_at(p); c; c = c->parent()) {
        if (!c->effectively_enabled())
            continue;
        if (c->mouse_wheel(shift, delta, local_point(*c, p)))
            return;
    }
}

bool Form::dialog_key(std::uint16_t key, ShiftState shift)
{
    switch (key) {
    case vk::tab:
        // Ctrl+Tab and Alt+Tab are left to the control; Shift reverses the direction.
        if (shift & (ssCtrl | ssAlt))
            return false;
        select_next(!(shift & ssShift));
        return true;
    case vk::enter: {
        // A focused button answers Enter itself; otherwise the default one.
        Control* button = dynamic_cast<Button*>(m_active) ? m_active : default_button();
        if (!button)
            return false;
        button->click();
        return true;
    }
    case vk::escape: {
        Control* button = cancel_button();
        if (!button)
            return false;
        button->click();
        return true;
    }
    default:
        return false;
    }
}

bool Form::try_accelerator(char32_t ch)
{
    // ASCII letters are upper-cased, so 'a' and 'A' reach the same accelerator.
    ch = text::upper_ascii(ch);
    std::function<Control*(Control&)> find = [&](Control& parent) -> Control* {
        for (auto& c : parent.children()) {
            if (!c->showing() || !c->effectively_enabled())
                continue;
            if (c->accelerator() == ch)
                return c.get();
            // Depth-first like find_button; the first showing, enabled match decides, and
            // accelerate() says whether it acted.
            if (Control* found = find(*c))
                return found;
        }
        return nullptr;
    };
    Control* target = find(*this);
    return target && target->accelerate();
}

void Form::dispatch_key_down(std::uint16_t key, ShiftState shift)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    // With nothing focused, the form gets keys itself.
    Control* target = m_active ? m_active : this;
    // Dialog keys come first for controls that do not take them themselves.
    const bool special = key == vk::tab || key == vk::enter || key == vk::escape;
    // Tab, Enter and Escape are dialog keys unless the focused control asks for them.
    if (special && !target->wants_key(key, shift) && dialog_key(key, shift))
        return;
    if ((shift & ssAlt) && key >= 'A' && key <= 'Z' && try_accelerator(key))
        return;
    // With key preview, the form's own handler sees the key first; setting it to zero stops it
    // there.
    if (m_key_preview && target != this) {
        Control::key_down(key, shift);
        if (key == 0)
            return;
    }
    target->key_down(key, shift);
    // A form embedded in a site gets the key's character from its site, as
    // it gets every other character: the form the key came to from the
    // window system makes it, once.
    if (key == 0 || !m_visible || m_site)
        return;
    // Control characters that come with the key, as a keyboard sends them.
    char32_t ch = 0;
    // Ctrl+letter gives the control code (Ctrl+C is 3). Tab gives a character only to a control
    // that takes Tab; any other Tab was used for focus.
    if ((shift & ssCtrl) && !(shift & ssAlt) && key >= 'A' && key <= 'Z')
        ch = key - 'A' + 1;
    else if (key == vk::back)
        ch = 8;
    else if (key == vk::enter)
        ch = 13;
    else if (key == vk::escape)
        ch = 27;
    else if (key == vk::tab && target->wants_key(key, shift))
        ch = 9;
    if (ch)
        dispatch_key_press(ch);
}

void Form::dispatch_key_up(std::uint16_t key, ShiftState shift)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    Control* target = m_active ? m_active : this;
    if (m_key_preview && target != this) {
        Control::key_up(key, shift);
        if (key == 0)
            return;
    }
    target->key_up(key, shift);
}

void Form::dispatch_key_press(char32_t ch)
{
    Application& app = Application::instance();
    if (!m_visible || !app.accepts_input(*this))
        return;
    Control* target = m_active ? m_active : this;
    if (m_key_preview && target != this) {
        Control::key_press(ch);
        if (ch == 0)
            return;
    }
    // Without Alt, a printable character (above space) works as an accelerator when the focused
    // control does not take characters.
    if (!target->wants_chars() && ch > 32 && try_accelerator(ch))
        return;
    target->key_press(ch);
}

void Form::key_press(char32_t& key)
{
    // Only Control::key_press is called, so the character goes no further.
    Control::key_press(key);
}

void Form::dispatch_text_input(std::string_view utf8)
{
    for (char32_t ch : text::utf8_decode(utf8)) {
        // Stops mid-string if a character closed the form, e.g. Enter on a dialog.
        if (!m_visible)
            return;
        dispatch_key_press(ch);
    }
}

void Form::dispatch_composition(std::string_view utf8)
{
    // Composition text goes only to the focused control and is dropped when none is focused.
    if (m_active)
        m_active->composition(utf8);
}

// --- painting

void Form::invalidate_client(const Rect& rect)
{
    const Rect clipped = rect.intersected(client_rect());
    if (clipped.empty())
        return;
    // Damage collects even while hidden or being destroyed; only the repaint request is skipped.
    m_damage = m_damage.united(clipped);
    if (!m_visible || m_destroying)
        return;
    if (m_site)
        m_site->invalidate_rect(clipped);
    else
        Application::instance().backend().invalidate(*this);
}

void Form::ensure_surface()
{
    const Rect cr = client_rect();
    // An empty client area still gets a 1x1 surface, so surface() is never null after a render.
    const int w = std::max(1, cr.width());
    const int h = std::max(1, cr.height());
    if (m_surface && cairo_image_surface_get_width(m_surface) == w
        && cairo_image_surface_get_height(m_surface) == h)
        return;
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // A new surface holds no pixels yet, so the whole client area is damaged.
    m_damage = cr;
}

int Form::render()
{
    ensure_surface();
    m_last_paint_count = 0;
    const Rect damage = m_damage.intersected(client_rect());
    // Damage is cleared before painting, so invalidations made while painting wait for the next
    // render.
    m_damage = Rect {};
    if (damage.empty())
        return 0;
    cairo_t* cr = cairo_create(m_surface);
    {
        // The canvas is scoped so it goes before cairo_destroy; the flush then makes the pixels
        // readable.
        Canvas canvas(cr);
        canvas.clip(damage);
        int painted = 0;
        paint_tree(canvas, damage, painted);
        m_last_paint_count = painted;
    }
    cairo_destroy(cr);
    cairo_surface_flush(m_surface);
    return m_last_paint_count;
}

void Form::paint(Canvas& canvas)
{
    // The background is filled first, so on_paint draws over the form color with the form's font.
    canvas.fill_rect(client_rect(), color());
    if (on_paint) {
        canvas.set_font(font());
        guard([&] { on_paint(*this, canvas); });
    }
}

void Form::paint_frame(Canvas& canvas)
{
    // Drawn in whole-window coordinates, not client ones.
    const int f = frame_width();
    const int w = width();
    const int h = height();
    if (f == 0)
        return;
    // Classic raised window frame.
    canvas.fill_rect(Rect { 0, 0, w, h }, clBtnFace);
    canvas.line(0, 0, w - 1, 0, cl3DLight);
    canvas.line(0, 0, 0, h - 1, cl3DLight);
    canvas.line(1, 1, w - 2, 1, clBtnHighlight);
    canvas.line(1, 1, 1, h - 2, clBtnHighlight);
    canvas.line(w - 1, 0, w - 1, h, cl3DDkShadow);
    canvas.line(0, h - 1, w, h - 1, cl3DDkShadow);
    canvas.line(w - 2, 1, w - 2, h - 1, clBtnShadow);
    canvas.line(1, h - 2, w - 1, h - 2, clBtnShadow);
    const int ch = caption_height();
    // For a sizeable 320-pixel form: f=4, ch=21, bar {4, 4, 316, 24}, button 16, so the caption
    // text ends at 294 and the close box starts at 298.
    const Rect bar = Rect { f, f, w - f, f + ch - 1 };
    // The caption looks active when the active form is this one or is shown inside it, and always
    // while modal.
    const bool active = contains_form(Application::instance().active_form()) || m_modal;
    canvas.gradient(bar, active ? clActiveCaption : clInactiveCaption,
        active ? clGradientActiveCaption : clGradientInactiveCaption, false);
    // Full-height captions use size 9, tool-window captions size 8.
    Font caption_font("굴림", ch >= 21 ? 9 : 8, fsBold, clCaptionText);
    caption_font.set_charset(HANGEUL_CHARSET_ID);
    canvas.set_font(caption_font);
    canvas.brush().style = BrushStyle::clear;
    const int button = ch - 5;
    TextFormat tf;
    tf.v_align = VAlign::center;
    tf.end_ellipsis = true;
    canvas.text_rect(Rect { bar.left + 5, bar.top, bar.right - button - 6, bar.bottom }, caption(), tf);
    canvas.brush().style = BrushStyle::solid;
    // Close box.
    const Rect box = Rect::from_size(bar.right - button - 2, bar.top + 2, button + 1, button - 1);
    canvas.fill_rect(box, clBtnFace);
    canvas.line(box.left, box.top, box.right - 1, box.top, clBtnHighlight);
    canvas.line(box.left, box.top, box.left, box.bottom - 1, clBtnHighlight);
    canvas.line(box.right - 1, box.top, box.right - 1, box.bottom, cl3DDkShadow);
    canvas.line(box.left, box.bottom - 1, box.right, box.bottom - 1, cl3DDkShadow);
    canvas.line(box.right - 2, box.top + 1, box.right - 2, box.bottom - 1, clBtnShadow);
    canvas.line(box.left + 1, box.bottom - 2, box.right - 1, box.bottom - 2, clBtnShadow);
    const int cx = (box.left + box.right) / 2 - 1;
    const int cy = (box.top + box.bottom) / 2 - 1;
    // With a 16-pixel button, r is 4. Each diagonal is drawn twice, one pixel apart, for a 2-pixel
    // stroke.
    const int r = std::max(2, button / 4);
    for (int d = 0; d < 2; ++d) {
        canvas.line(cx - r + d, cy - r, cx + r + 1 + d, cy + r + 1, clBtnText);
        canvas.line(cx - r + d, cy + r, cx + r + 1 + d, cy - r - 1, clBtnText);
    }
}

Picture Form::capture()
{
    // The whole client area is forced into damage so the surface is complete before it is copied.
    m_damage = client_rect();
    render();
    Picture out(std::max(1, width()), std::max(1, height()), clBtnFace);
    Canvas canvas(out);
    paint_frame(canvas);
    const Point o = client_origin();
    cairo_t* cr = canvas.cairo();
    // The frame is painted first, then the client surface is laid over it at the client origin.
    cairo_set_source_surface(cr, m_surface, o.x, o.y);
    cairo_rectangle(cr, o.x, o.y, client_width(), client_height());
    cairo_fill(cr);
    return out;
}

} // namespace tavlo::ui
