/*
 * Implements the base control tree: children owned in z-order, geometry and layout, inherited font
 * and colour, visibility and enabled state, tab order, focus queries, invalidation and recursive
 * painting. Geometry changes run set_bounds, then bounds_changed, then client_resized (anchored
 * children), then realign (aligned children), and finally the parent's realign when the control is
 * itself aligned. Font changes fire m_font's change callback, which cascades to children that
 * still inherit; m_font_propagating tells an inherited assignment apart from a direct change. The
 * form is found by walking to the root, and invalidation and focus go through it, so a tree with
 * no form at its root neither repaints nor takes focus.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/caption_accelerator.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"

namespace tavlo::ui {

Control::Control()
{
    // Runs for every change to m_font, including the assignments made from a parent. Those are
    // bracketed by m_font_propagating, so only a direct change clears m_parent_font. Children that
    // inherit then assign the new font, which fires their own callbacks in turn.
    m_font.set_on_change([this] {
        if (!m_font_propagating)
            m_parent_font = false;
        font_changed();
        for (auto& child : m_children)
            child->parent_font_changed();
        invalidate();
    });
}

Control::~Control()
{
    // Children go first, while this control is still whole enough for them
    // to tell the form they are leaving.
    m_children.clear();
    // A form skips this call; any other control reports itself to the form at its root, if it is
    // still attached to one.
    if (!m_is_form) {
        if (Form* f = form())
            f->control_destroyed(*this);
    }
}

Form* Control::form() const
{
    const Control* c = this;
    while (c->m_parent)
        c = c->m_parent;
    // Only a form at the root counts, so a detached subtree yields null at any depth.
    return c->m_is_form ? static_cast<Form*>(const_cast<Control*>(c)) : nullptr;
}

Control& Control::adopt(std::unique_ptr<Control> child)
{
    if (!child)
        throw std::invalid_argument("no control to adopt");
    if (child->m_is_form)
        throw std::invalid_argument("a form cannot be a child control");
    Control& ref = *child;
    // The new child's tab order is its index at adoption, e.g. the third child gets 2.
    ref.m_tab_order = static_cast<int>(m_children.size());
    m_children.push_back(std::move(child));
    // Called after the push, so a parent realign triggered here already sees the child.
    ref.set_parent(this);
    return ref;
}

std::unique_ptr<Control> Control::release(Control& child)
{
    auto it = std::find_if(
        m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == m_children.end())
        throw std::invalid_argument("not a child of this control");
    // Invalidated and reported while still attached; once unlinked, form() for the child gives
    // null and it could no longer map to the form.
    child.invalidate();
    if (Form* f = form())
        f->control_destroyed(child);
    std::unique_ptr<Control> out = std::move(*it);
    m_children.erase(it);
    // Only the link is cut; the inherited font stays as it was.
    out->m_parent = nullptr;
    // Lets aligned siblings take over the space the child held.
    realign();
    return out;
}

void Control::set_parent(Control* parent)
{
    m_parent = parent;
    // The propagating flag keeps this inherited assignment from switching inheritance off in the
    // font callback.
    if (m_parent_font) {
        m_font_propagating = true;
        m_font.assign(parent->m_font);
        m_font_propagating = false;
    }
    if (m_align != Align::none)
        parent->realign();
    invalidate();
}

Control* Control::find(std::string_view name) const
{
    // Pre-order: each child is tested before its subtree, so with duplicate names the first met
    // wins.
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
        if (Control* found = child->find(name))
            return found;
    }
    return nullptr;
}

void Control::bring_to_front()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) {
        // Moves this control to the end, the top of the z-order, keeping the others' order:
        // [A,B,C] with A gives [B,C,A].
        std::rotate(it, it + 1, siblings.end());
        invalidate();
    }
}

void Control::set_bounds(int left, int top, int width, int height)
{
    // Negative sizes become 0.
    width = std::max(0, width);
    height = std::max(0, height);
    const Rect next = Rect::from_size(left, top, width, height);
    if (next == m_bounds)
        return;
    // Invalidating both before and after the change repaints the old area and the new one.
    invalidate();
    const Size old_client = client_rect().size();
    m_bounds = next;
    bounds_changed();
    // A pure move leaves the client size alone and skips the anchor pass.
    if (client_rect().size() != old_client)
        client_resized(old_client);
    invalidate();
    // An aligned control's parent realigns, which may replace the bounds just set.
    if (m_align != Align::none && m_parent)
        m_parent->realign();
}

Rect Control::client_rect() const
{
    return Rect { 0, 0, width(), height() };
}

Point Control::to_form(Point local) const
{
    Point p = local;
    // Adds each control's offset plus its parent's client origin, stopping at the form. A control
    // at (5,3) in a panel at (10,20) whose client area starts at (2,2), on a form with client
    // origin 0, maps (0,0) to (17,25).
    for (const Control* c = this; c && !c->m_is_form; c = c->m_parent) {
        const Rect cr = c->m_parent ? c->m_parent->client_rect() : Rect {};
        p.x += c->left() + cr.left;
        p.y += c->top() + cr.top;
    }
    return p;
}

Point Control::to_screen(Point local) const
{
    const Point p = to_form(local);
    // Without a form the form-relative point is returned unchanged.
    if (Form* f = form())
        return f->client_to_screen(p);
    return p;
}

Rect Control::rect_in_form() const
{
    if (m_is_form)
        return client_rect();
    const Point origin = to_form(Point { 0, 0 });
    return Rect::from_size(origin.x, origin.y, width(), height());
}

void Control::set_align(Align align)
{
    if (align == m_align)
        return;
    m_align = align;
    if (m_parent)
        m_parent->realign();
}

void Control::client_resized(Size old_size)
{
    const Size now = client_rect().size();
    const int dw = now.width - old_size.width;
    const int dh = now.height - old_size.height;
    for (auto& child : m_children) {
        // Aligned children are left to realign below.
        if (child->m_align != Align::none)
            continue;
        const unsigned a = child->m_anchors;
        Rect b = child->m_bounds;
        // A child anchored left and right stretches with the parent: width 100 becomes 130 when
        // the parent grows 30; anchored right only, it moves 30 right instead. Without akRight it
        // stays put.
        if (a & akRight) {
            if (a & akLeft)
                b.right += dw;
            else
                b = b.offset(dw, 0);
        }
        if (a & akBottom) {
            if (a & akTop)
                b.bottom += dh;
            else
                b = b.offset(0, dh);
        }
        if (b != child->m_bounds)
            child->set_bounds(b.left, b.top, b.width(), b.height());
    }
    realign();
}

void Control::realign()
{
    Rect area = client_rect();
    // Children's bounds are relative to the client area, so layout starts at its origin.
    area = Rect { 0, 0, area.width(), area.height() };
    // Each pass visits visible children in z-order; each takes a strip of the remaining area and
    // shrinks it. Top and bottom strips span the full width, left and right only what height
    // remains, and client children all get what is left. For a 200x100 client with a top child of
    // height 20 and a left child of width 50: top (0,0,200,20), left (0,20,50,80), client
    // (50,20,150,80).
    auto place = [&](Align which) {
        for (auto& child : m_children) {
            Control& c = *child;
            if (c.m_align != which || !c.m_visible)
                continue;
            Rect b;
            switch (which) {
            case Align::top:
                b = Rect::from_size(area.left, area.top, area.width(), c.height());
                area.top += c.height();
                break;
            case Align::bottom:
                b = Rect::from_size(area.left, area.bottom - c.height(), area.width(), c.height());
                area.bottom -= c.height();
                break;
            case Align::left:
                b = Rect::from_size(area.left, area.top, c.width(), area.height());
                area.left += c.width();
                break;
            case Align::right:
                b = Rect::from_size(area.right - c.width(), area.top, c.width(), area.height());
                area.right -= c.width();
                break;
            case Align::client:
                b = area;
                break;
            case Align::none:
                break;
            }
            // Writes m_bounds directly rather than through set_bounds, so this pass does not set
            // off another realign of this parent.
            if (b != c.m_bounds) {
                c.invalidate();
                const Size old_client = c.client_rect().size();
                c.m_bounds = b;
                c.bounds_changed();
                if (c.client_rect().size() != old_client)
                    c.client_resized(old_client);
                c.invalidate();
            }
        }
    };
    place(Align::top);
    place(Align::bottom);
    place(Align::left);
    place(Align::right);
    place(Align::client);
}

void Control::set_cursor(Cursor cursor)
{
    if (m_cursor == cursor)
        return;
    m_cursor = cursor;
    if (Form* owner = form())
        owner->control_cursor_changed(*this);
}

void Control::set_visible(bool visible)
{
    if (visible == m_visible)
        return;
    // Must precede the flag change, since invalidate does nothing once m_visible is false.
    if (!visible)
        invalidate();
    m_visible = visible;
    if (!visible) {
        // The form is told of a hidden control other than itself.
        if (Form* f = form(); f && !m_is_form)
            f->control_hidden(*this);
    }
    visible_changed();
    // realign skips hidden children, so an aligned control frees or reclaims its strip.
    if (m_parent && m_align != Align::none)
        m_parent->realign();
    invalidate();
}

bool Control::showing() const
{
    for (const Control* c = this; c; c = c->m_parent)
        if (!c->m_visible)
            return false;
    return true;
}

void Control::set_enabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled) {
        // Disabling is reported through the same form call as hiding.
        if (Form* f = form(); f && !m_is_form)
            f->control_hidden(*this);
    }
    enabled_changed();
    invalidate();
}

bool Control::effectively_enabled() const
{
    for (const Control* c = this; c; c = c->m_parent)
        if (!c->m_enabled)
            return false;
    return true;
}

Colour Control::color() const
{
    // Inherited colour resolves up the chain; a control without a parent uses its own.
    if (m_parent_color && m_parent)
        return m_parent->color();
    return m_color;
}

void Control::set_color(Colour color)
{
    // Setting a colour always stops inheritance, even when the value is unchanged.
    m_parent_color = false;
    if (color == m_color)
        return;
    m_color = color;
    parent_color_changed();
}

void Control::set_parent_color(bool value)
{
    m_parent_color = value;
    parent_color_changed();
}

void Control::parent_color_changed()
{
    invalidate();
    for (auto& child : m_children)
        if (child->m_parent_color)
            child->parent_color_changed();
}

void Control::set_parent_font(bool value)
{
    m_parent_font = value;
    // Turning inheritance off keeps the current font.
    if (value && m_parent)
        parent_font_changed();
}

void Control::parent_font_changed()
{
    if (!m_parent_font || !m_parent)
        return;
    m_font_propagating = true;
    m_font.assign(m_parent->m_font);
    m_font_propagating = false;
}

void Control::set_caption(const std::string& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    caption_changed();
    invalidate();
}

void Control::set_tab_order(int order)
{
    if (!m_parent) {
        m_tab_order = order;
        return;
    }
    // Keep the siblings' orders a permutation, as the classic libraries do.
    std::vector<Control*> siblings;
    for (auto& c : m_parent->m_children)
        if (c.get() != this)
            siblings.push_back(c.get());
    // Stable, so siblings with equal orders keep their z-order.
    std::stable_sort(siblings.begin(), siblings.end(),
        [](Control* a, Control* b) { return a->m_tab_order < b->m_tab_order; });
    // With three siblings besides this one, order 10 clamps to 3, placing it last; all are then
    // renumbered 0..n-1.
    order = std::clamp(order, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + order, this);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->m_tab_order = static_cast<int>(i);
}

bool Control::focused() const
{
    Form* f = form();
    return f && f->active_control() == this;
}

bool Control::shows_focus() const
{
    if (!focused())
        return false;
    // A control on an embedded form shows focus only while its site does, checked up through each
    // level of embedding.
    const Control* site = form()->embedding_site();
    return site == nullptr || site->shows_focus();
}

bool Control::set_focus()
{
    Form* f = form();
    return f && f->focus_control(this);
}

void Control::invalidate()
{
    if (!m_visible)
        return;
    invalidate_rect(Rect { 0, 0, width(), height() });
}

void Control::invalidate_rect(const Rect& local)
{
    Form* f = form();
    // Nothing is queued while this control or any ancestor is hidden.
    if (!f || !showing())
        return;
    if (m_is_form) {
        f->invalidate_client(local);
        return;
    }
    const Point origin = to_form(Point { 0, 0 });
    f->invalidate_client(local.offset(origin.x, origin.y));
}

void Control::guard(const std::function<void()>& action) const
{
    Application::instance().guard(action);
}

void Control::paint(Canvas&)
{ }

void Control::paint_tree(Canvas& canvas, const Rect& clip, int& painted)
{
    // Counts this control and each painted descendant.
    ++painted;
    paint(canvas);
    const Rect cr = client_rect();
    for (auto& child : m_children) {
        Control& c = *child;
        if (!c.m_visible)
            continue;
        // Child bounds are shifted by the client origin into this control's coordinates; children
        // missing the clip are skipped.
        const Rect b = c.m_bounds.offset(cr.left, cr.top);
        if (!b.intersects(clip))
            continue;
        // save/restore confine the translate and clip to this child; the clip is passed on in the
        // child's own coordinates.
        canvas.save();
        canvas.translate(b.left, b.top);
        canvas.clip(Rect { 0, 0, b.width(), b.height() });
        c.paint_tree(canvas, clip.intersected(b).offset(-b.left, -b.top), painted);
        canvas.restore();
    }
}

void Control::mouse_down(MouseButton button, ShiftState shift, Point p)
{
    if (on_mouse_down)
        guard([&] { on_mouse_down(*this, button, shift, p.x, p.y); });
}

void Control::mouse_up(MouseButton button, ShiftState shift, Point p)
{
    if (on_mouse_up)
        guard([&] { on_mouse_up(*this, button, shift, p.x, p.y); });
}

void Control::mouse_move(ShiftState shift, Point p)
{
    if (on_mouse_move)
        guard([&] { on_mouse_move(*this, shift, p.x, p.y); });
}

bool Control::mouse_wheel(ShiftState shift, int delta, Point p)
{
    bool handled = false;
    if (on_mouse_wheel)
        guard([&] { on_mouse_wheel(*this, shift, delta, p, handled); });
    // Stays false when no handler is set.
    return handled;
}

void Control::click()
{
    if (on_click)
        guard([&] { on_click(*this); });
}

void Control::dbl_click()
{
    if (on_dbl_click)
        guard([&] { on_dbl_click(*this); });
}

void Control::key_down(std::uint16_t& key, ShiftState shift)
{
    if (on_key_down)
        guard([&] { on_key_down(*this, key, shift); });
}

void Control::key_up(std::uint16_t& key, ShiftState shift)
{
    if (on_key_up)
        guard([&] { on_key_up(*this, key, shift); });
}

void Control::key_press(char32_t& key)
{
    if (on_key_press)
        guard([&] { on_key_press(*this, key); });
}

bool Control::wants_key(std::uint16_t, ShiftState) const
{
    return false;
}

void Control::focus_changed(bool gained)
{
    invalidate();
    if (gained && on_enter)
        guard([&] { on_enter(*this); });
    if (!gained && on_exit)
        guard([&] { on_exit(*this); });
}

char32_t Control::accelerator() const
{
    return caption_accelerator(m_caption);
}

bool Control::accelerate()
{
    return false;
}

void Control::context_popup(Point p)
{
    bool handled = false;
    if (on_context_popup)
        guard([&] { on_context_popup(*this, p, handled); });
    if (handled)
        return;
    // The nearest popup menu on this control or an ancestor is used; it is shown at this control's
    // point and told this control, not the owner, was clicked.
    for (Control* c = this; c; c = c->m_parent) {
        if (c->m_popup_menu) {
            const Point screen = to_screen(p);
            PopupMenu* menu = c->m_popup_menu;
            menu->set_popup_component(this);
            menu->popup(screen.x, screen.y);
            return;
        }
    }
}

} // namespace tavlo::ui
