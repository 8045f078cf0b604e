#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/modal_result.h"
#include "platform/ui/native_window.h"
#include "platform/ui/picture.h"

typedef struct _cairo_surface cairo_surface_t;

namespace tavlo::ui {

enum class BorderStyle { none, single, sizeable, dialog, tool_window, size_tool_win };
enum class FormPosition { designed, screen_center, desktop_center, owner_form_center };
enum class CloseAction { none, hide, free, minimize };
enum class WindowState { normal, maximized };

// A top-level window. Its bounds are the outer window on the screen (frame
// and caption included); children are placed in its client area. Painting is
// retained: changes mark a damaged area, and only controls meeting it are
// painted again.
class Form : public Control {
public:
    Form();
    ~Form() override;

    BorderStyle border_style() const { return m_border_style; }
    void set_border_style(BorderStyle style);
    FormPosition position() const { return m_position; }
    void set_position(FormPosition position) { m_position = position; }
    // A maximized form covers the screen when shown.
    WindowState window_state() const { return m_window_state; }
    void set_window_state(WindowState state);

    int client_width() const { return client_rect().width(); }
    int client_height() const { return client_rect().height(); }
    void set_client_size(int width, int height);
    void set_client_width(int width) { set_client_size(width, client_height()); }
    void set_client_height(int height) { set_client_size(client_width(), height); }
    Rect client_rect() const override;

    // Non-client metrics of the border style, in pixels.
    int frame_width() const;
    int caption_height() const;
    // Where the client area starts inside the window.
    Point client_origin() const;
    Point client_to_screen(Point p) const;
    Point screen_to_client(Point p) const;

    Form* owner() const { return m_owner; }
    void set_owner(Form* owner) { m_owner = owner; }

    // --- embedding
    // A form shown inside a control of another form (its site, as an in-place
    // control shows in its host) instead of in a window of its own: it opens
    // no native window, its damage repaints the site, its screen position is
    // the site's, its owner is the site's form, and it takes the input the
    // site hands it through the dispatch calls. The site paints surface()
    // after render() and must call embed_in(nullptr) before it goes. Null
    // puts a shown form back on its own, hidden.
    Control* embedding_site() const { return m_site; }
    void embed_in(Control* site);
    // The form whose native window this one appears in (itself unless
    // embedded).
    Form& top_level();
    // Whether `form` is this one or shown, at any depth, inside a site of it.
    bool contains_form(const Form* form) const;

    // A popup (menu, drop-down list) has no frame and never takes activation.
    bool popup() const { return m_popup; }
    void set_popup(bool value) { m_popup = value; }
    // The control a popup drops from: a click on it toggles the popup
    // rather than closing it first.
    Control* popup_anchor() const { return m_popup_anchor; }
    void set_popup_anchor(Control* control) { m_popup_anchor = control; }

    bool key_preview() const { return m_key_preview; }
    void set_key_preview(bool value) { m_key_preview = value; }

    // --- showing and closing
    void set_visible(bool visible) override;
    // Shows the form and waits until it closes: the modal driver acts on it
    // when one is registered; in headless mode without a driver it closes at
    // once with default_modal_result(); in windowed mode a nested message
    // loop runs. Every modal run is recorded in the application's modal log.
    ModalResult show_modal();
    bool modal() const { return m_modal; }
    ModalResult modal_result() const { return m_modal_result; }
    void set_modal_result(ModalResult result) { m_modal_result = result; }
    // Asks to close (close query, close event); a modal form gets mrCancel
    // when it has no result yet.
    void close();

    // What the modal log says of this window.
    virtual std::string modal_kind() const { return "form"; }
    virtual std::string modal_text() const { return {}; }
    // The result of closing the window without a choice.
    virtual ModalResult default_modal_result() const { return mrCancel; }

    // --- focus
    Control* active_control() const { return m_active; }
    void set_active_control(Control* control) { focus_control(control); }
    bool focus_control(Control* control);
    // Moves the focus to the next (or previous) control in tab order.
    void select_next(bool forward = true);
    Control* default_button() const;
    Control* cancel_button() const;

    // --- events
    std::function<void(Form&)> on_show;
    std::function<void(Form&)> on_hide;
    std::function<void(Form&, bool& can_close)> on_close_query;
    std::function<void(Form&, CloseAction& action)> on_close;
    std::function<void(Form&)> on_activate;
    std::function<void(Form&)> on_deactivate;
    std::function<void(Form&, Canvas&)> on_paint;
    std::function<void(Form&)> on_resize;

    // --- input in client coordinates (backends and the input simulator)
    void dispatch_mouse_down(Point p, MouseButton button, ShiftState shift);
    void dispatch_mouse_up(Point p, MouseButton button, ShiftState shift);
    void dispatch_mouse_move(Point p, ShiftState shift);
    void dispatch_mouse_wheel(Point p, int delta, ShiftState shift);
    // The mouse left the window (or the site an embedded form shows in).
    void dispatch_mouse_leave();
    // Ends a press in progress on this form (see Control::capture_lost).
    void release_capture();
    // A control's cursor changed: the pointer shows it if it is over that
    // control (or the control holds the capture).
    void control_cursor_changed(const Control& control);
    void dispatch_key_down(std::uint16_t key, ShiftState shift);
    void dispatch_key_up(std::uint16_t key, ShiftState shift);
    void dispatch_key_press(char32_t ch);
    // Committed text (typing, IME): each character is a key press.
    void dispatch_text_input(std::string_view utf8);
    void dispatch_composition(std::string_view utf8);
    // The deepest visible control at a client point (the form itself when
    // no child is there).
    Control* control_at(Point p) const;

    // --- painting
    void invalidate_client(const Rect& rect);
    const Rect& damage() const { return m_damage; }
    // Paints the damaged area into the client surface; returns how many
    // controls were painted.
    int render();
    // The client pixels (after render()).
    cairo_surface_t* surface() const { return m_surface; }
    // The whole window as a picture, frame and caption included.
    Picture capture();
    // Controls painted by the last render().
    int last_paint_count() const { return m_last_paint_count; }

    NativeWindow* native() const { return m_native.get(); }
    void set_native(std::unique_ptr<NativeWindow> native) { m_native = std::move(native); }
    // The backend moved or resized the native window (client coordinates).
    void native_moved(Point client_screen_origin);
    void native_resized(int client_width, int client_height);

    // Book-keeping calls from controls.
    void control_destroyed(Control& control);
    void control_hidden(Control& control);

    void paint(Canvas& canvas) override;
    void key_press(char32_t& key) override;

protected:
    void bounds_changed() override;
    void caption_changed() override;
    // Closing without query (the modal loop and forced closes).
    void finish_modal();

private:
    bool dialog_key(std::uint16_t key, ShiftState shift);
    bool try_accelerator(char32_t ch);
    void paint_frame(Canvas& canvas);
    void ensure_surface();
    void place_on_screen();
    Point local_point(const Control& control, Point client) const;
    void collect_tab_controls(Control& parent, std::vector<Control*>& out) const;

    BorderStyle m_border_style = BorderStyle::sizeable;
    FormPosition m_position = FormPosition::designed;
    WindowState m_window_state = WindowState::normal;
    Form* m_owner = nullptr;
    Control* m_site = nullptr;
    bool m_popup = false;
    Control* m_popup_anchor = nullptr;
    bool m_key_preview = false;
    bool m_modal = false;
    bool m_placed = false;
    bool m_destroying = false;
    ModalResult m_modal_result = mrNone;
    Control* m_active = nullptr;
    Control* m_capture = nullptr;
    Control* m_hover = nullptr;
    bool m_click_armed = false;
    Rect m_damage;
    cairo_surface_t* m_surface = nullptr;
    int m_last_paint_count = 0;
    std::unique_ptr<NativeWindow> m_native;
};

} // namespace tavlo::ui
