#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/align.h"
#include "platform/ui/color.h"
#include "platform/ui/cursor.h"
#include "platform/ui/font.h"
#include "platform/ui/rect.h"
#include "platform/ui/shift_state.h"

namespace tavlo::ui {

class Canvas;
class Form;
class PopupMenu;

// The base of every control: a rectangle inside its parent's client area
// that paints itself and answers mouse and keyboard input. A parent owns its
// children; the order of the children is their z-order (later on top).
//
// Event handlers are plain callables taking the sender. An error thrown by a
// handler never escapes into the caller: it goes to the application's error
// handler, which shows its message.
class Control {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- tree
    Control* parent() const { return m_parent; }
    // The form this control lives on (itself for a form), or null.
    Form* form() const;
    template <class T, class... Args> T& add(Args&&... args)
    {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    Control& adopt(std::unique_ptr<Control> child);
    std::unique_ptr<Control> release(Control& child);
    const std::vector<std::unique_ptr<Control>>& children() const { return m_children; }
    // Depth-first search by name.
    Control* find(std::string_view name) const;
    template <class T> T* find_as(std::string_view name) const { return dynamic_cast<T*>(find(name)); }
    void bring_to_front();

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    std::intptr_t tag() const { return m_tag; }
    void set_tag(std::intptr_t tag) { m_tag = tag; }

    // --- geometry, relative to the parent's client area
    int left() const { return m_bounds.left; }
    int top() const { return m_bounds.top; }
    int width() const { return m_bounds.width(); }
    int height() const { return m_bounds.height(); }
    const Rect& bounds() const { return m_bounds; }
    void set_bounds(int left, int top, int width, int height);
    void set_left(int left) { set_bounds(left, top(), width(), height()); }
    void set_top(int top) { set_bounds(left(), top, width(), height()); }
    void set_width(int width) { set_bounds(left(), top(), width, height()); }
    void set_height(int height) { set_bounds(left(), top(), width(), height); }
    // The area children are placed in, in this control's own coordinates.
    virtual Rect client_rect() const;
    // Position of a local point in the form's client area, and on the screen.
    Point to_form(Point local) const;
    Point to_screen(Point local) const;
    Rect rect_in_form() const;

    Align align() const { return m_align; }
    void set_align(Align align);
    unsigned anchors() const { return m_anchors; }
    void set_anchors(unsigned anchors) { m_anchors = anchors; }

    // --- state
    bool visible() const { return m_visible; }
    virtual void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible here and in every parent.
    bool showing() const;
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    // Enabled here and in every parent.
    bool effectively_enabled() const;

    Colour color() const;
    void set_color(Colour color);
    bool parent_color() const { return m_parent_color; }
    void set_parent_color(bool value);

    // Changing the font takes the control off its parent's font.
    Font& font() { return m_font; }
    const Font& font() const { return m_font; }
    void set_font(const Font& font) { m_font.assign(font); }
    bool parent_font() const { return m_parent_font; }
    void set_parent_font(bool value);

    const std::string& caption() const { return m_caption; }
    void set_caption(const std::string& caption);

    const std::string& hint() const { return m_hint; }
    void set_hint(std::string hint) { m_hint = std::move(hint); }
    bool show_hint() const { return m_show_hint; }
    void set_show_hint(bool value) { m_show_hint = value; }

    Cursor cursor() const { return m_cursor; }
    // Shown at once when the pointer is over this control (a control may
    // change its cursor as the pointer moves within it).
    void set_cursor(Cursor cursor);

    PopupMenu* popup_menu() const { return m_popup_menu; }
    void set_popup_menu(PopupMenu* menu) { m_popup_menu = menu; }

    // --- focus
    virtual bool can_focus() const { return false; }
    bool tab_stop() const { return m_tab_stop; }
    void set_tab_stop(bool value) { m_tab_stop = value; }
    int tab_order() const { return m_tab_order; }
    void set_tab_order(int order);
    bool focused() const;
    // Focused and where the keys go now: a control of an embedded form keeps
    // its focus while the host's focus is elsewhere, but shows it (a caret,
    // a focus frame) only while the site has the host's focus.
    bool shows_focus() const;
    // Gives this control the keyboard focus when it can take it.
    bool set_focus();

    // Marks the control for repainting.
    void invalidate();
    void invalidate_rect(const Rect& local);

    // --- events
    std::function<void(Control&)> on_click;
    std::function<void(Control&)> on_dbl_click;
    std::function<void(Control&, MouseButton, ShiftState, int x, int y)> on_mouse_down;
    std::function<void(Control&, MouseButton, ShiftState, int x, int y)> on_mouse_up;
    std::function<void(Control&, ShiftState, int x, int y)> on_mouse_move;
    std::function<void(Control&, ShiftState, int delta, Point, bool& handled)> on_mouse_wheel;
    std::function<void(Control&, std::uint16_t& key, ShiftState)> on_key_down;
    std::function<void(Control&, std::uint16_t& key, ShiftState)> on_key_up;
    // May change the character or set it to 0 to swallow it.
    std::function<void(Control&, char32_t& key)> on_key_press;
    std::function<void(Control&)> on_enter;
    std::function<void(Control&)> on_exit;
    // A right click; set handled to keep the popup menu closed.
    std::function<void(Control&, Point, bool& handled)> on_context_popup;

    // --- framework entry points (the form calls these; controls override)
    virtual void paint(Canvas& canvas);
    virtual void mouse_down(MouseButton button, ShiftState shift, Point p);
    virtual void mouse_up(MouseButton button, ShiftState shift, Point p);
    virtual void mouse_move(ShiftState shift, Point p);
    virtual bool mouse_wheel(ShiftState shift, int delta, Point p);
    virtual void mouse_enter() { }
    virtual void mouse_leave() { }
    // The mouse was taken away while a button was held on this control (a
    // modal window opened): no mouse_up will come, so drop what the press began.
    virtual void capture_lost() { }
    virtual void click();
    virtual void dbl_click();
    virtual void key_down(std::uint16_t& key, ShiftState shift);
    virtual void key_up(std::uint16_t& key, ShiftState shift);
    virtual void key_press(char32_t& key);
    // Keys the control handles itself rather than the form's dialog keys.
    virtual bool wants_key(std::uint16_t key, ShiftState shift) const;
    // IME composition text shown at the caret (empty when done).
    virtual void composition(std::string_view) { }
    virtual void focus_changed(bool gained);
    // The accelerator character of the caption ("&U" gives U), or 0.
    virtual char32_t accelerator() const;
    // What the accelerator does; returns false when it does nothing.
    virtual bool accelerate();
    virtual void context_popup(Point p);
    // Whether mouse input reaches this control (labels may pass it through).
    virtual bool hit_testable() const { return true; }
    // Text-entry controls take plain characters; elsewhere a plain letter
    // may trigger an accelerator of the form.
    virtual bool wants_chars() const { return false; }
    // Whether releasing the left button over the control clicks it.
    virtual bool clicks_on_mouse_up() const { return true; }
    // Buttons take a quick second click as another click, not a double click.
    virtual bool double_click_is_click() const { return false; }

    // Paints this control and its children that meet `clip` (local).
    void paint_tree(Canvas& canvas, const Rect& clip, int& painted);

    // Realigns the children to the client area (after a resize).
    void realign();

protected:
    // Hooks for subclasses.
    virtual void bounds_changed() { }
    virtual void caption_changed() { }
    virtual void font_changed() { }
    virtual void enabled_changed() { }
    virtual void visible_changed() { }

    // Runs an event handler; errors go to the application's error handler.
    void guard(const std::function<void()>& action) const;

private:
    friend class Form;
    void parent_font_changed();
    void parent_color_changed();
    void set_parent(Control* parent);
    void client_resized(Size old_size);

    Control* m_parent = nullptr;
    std::vector<std::unique_ptr<Control>> m_children;
    std::string m_name;
    std::intptr_t m_tag = 0;
    Rect m_bounds { 0, 0, 64, 24 };
    Align m_align = Align::none;
    unsigned m_anchors = akLeft | akTop;
    bool m_visible = true;
    bool m_enabled = true;
    Colour m_color = clBtnFace;
    bool m_parent_color = false;
    Font m_font;
    bool m_parent_font = true;
    bool m_font_propagating = false;
    std::string m_caption;
    std::string m_hint;
    bool m_show_hint = false;
    Cursor m_cursor = Cursor::standard;
    PopupMenu* m_popup_menu = nullptr;
    bool m_tab_stop = true;
    int m_tab_order = 0;

protected:
    bool m_is_form = false;
};

} // namespace tavlo::ui
