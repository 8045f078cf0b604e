/*
 * Provides a combo box in two styles. In drop_down style a borderless child Edit holds the text
 * and passes its events through as the combo's own; in drop_down_list style the combo paints the
 * selected item's text itself. Dropping down fills a popup Form, created on first use, with a
 * ListBox copy of the items and registers it as the application's open popup. choose(), handle_key
 * and the list's mouse handler move the selection back and fire on_change and on_select.
 * m_item_index stays -1 whenever the text matches no chosen item.
 */
#include "platform/ui/combo_box.h"

#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

namespace {
// Width of the arrow button on the right edge, in pixels.
constexpr int k_button_width = 17;
}

ComboBox::ComboBox()
{
    set_color(clWindow);
    set_bounds(0, 0, 145, 21);
    set_style(ComboStyle::drop_down);
}

ComboBox::~ComboBox()
{
    // Unregisters the popup only if the application still lists it as the open popup, so the
    // application keeps no pointer to a destroyed form.
    if (m_drop_down && Application::instance().open_popup() == m_drop_down.get())
        Application::instance().set_open_popup(nullptr);
}

void ComboBox::set_style(ComboStyle style)
{
    m_style = style;
    if (style == ComboStyle::drop_down && !m_edit) {
        m_edit = &add<Edit>();
        m_edit->set_border(false);
        m_edit->set_auto_select(true);
        m_edit->on_change = [this](Control&) {
            // Typing text that differs from the selected item's text clears the selection.
            if (m_item_index >= 0 && m_items[m_item_index].text != m_edit->text())
                m_item_index = -1;
            if (on_change)
                guard([&] { on_change(*this); });
        };
        m_edit->on_key_press = [this](Control&, char32_t& key) {
            if (on_key_press)
                on_key_press(*this, key);
        };
        m_edit->on_key_down = [this](Control&, std::uint16_t& key, ShiftState shift) {
            if (on_key_down)
                on_key_down(*this, key, shift);
            // Lets arrows, F4 and Enter or Escape work while the edit has focus. A zeroed key is
            // not processed further by the edit.
            if (key != 0 && handle_key(key, shift))
                key = 0;
        };
        m_edit->on_key_up = [this](Control&, std::uint16_t& key, ShiftState shift) {
            if (on_key_up)
                on_key_up(*this, key, shift);
        };
        bounds_changed();
    } else if (style == ComboStyle::drop_down_list && m_edit) {
        // Switching to drop_down_list releases the edit and draws the text directly.
        release(*m_edit);
        m_edit = nullptr;
    }
    invalidate();
}

void ComboBox::bounds_changed()
{
    if (m_edit)
        m_edit->set_bounds(2, 2, std::max(0, width() - k_button_width - 4), std::max(0, height() - 4));
}

int ComboBox::width_for_text(std::string_view text) const
{
    // A 1-by-1 scratch picture exists only to give a canvas for measuring with the combo's font.
    Picture scratch(1, 1);
    Canvas canvas(scratch);
    canvas.set_font(font());
    // The arrow, the frames and insets of the box and its text, and the
    // caret after the text.
    return canvas.text_width(text) + k_button_width + 8;
}

void ComboBox::font_changed()
{
    invalidate();
}

void ComboBox::enabled_changed()
{
    if (m_edit)
        m_edit->set_enabled(enabled());
}

int ComboBox::add_item(const std::string& text, void* object)
{
    m_items.push_back(Item { text, object });
    // Returns the new item's index. No check is made for duplicates.
    return count() - 1;
}

void ComboBox::clear()
{
    m_items.clear();
    m_item_index = -1;
    invalidate();
}

const std::string& ComboBox::item_text(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
    return m_items[index].text;
}

void* ComboBox::item_object(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
    return m_items[index].object;
}

int ComboBox::index_of(const std::string& text) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[i].text == text)
            return i;
    return -1;
}

void ComboBox::set_item_index(int index)
{
    // Any out-of-range index, including ones below -1, clears the selection.
    if (index < -1 || index >= count())
        index = -1;
    m_item_index = index;
    if (m_edit) {
        // Restores the index after set_text, in case the edit's change handler reset it while the
        // text was changing.
        const int keep = m_item_index;
        m_edit->set_text(index >= 0 ? m_items[index].text : std::string());
        m_item_index = keep;
        m_edit->select_all();
    }
    invalidate();
}

std::string ComboBox::text() const
{
    if (m_edit)
        return m_edit->text();
    return m_item_index >= 0 ? m_items[m_item_index].text : std::string();
}

void ComboBox::set_text(const std::string& text)
{
    if (m_edit) {
        m_edit->set_text(text);
        // In edit style any text is kept, and the index points at the first item with equal text,
        // or -1. In list style, text that matches no item clears the selection.
        m_item_index = index_of(text);
    } else {
        set_item_index(index_of(text));
    }
}

int ComboBox::max_length() const
{
    return m_edit ? m_edit->max_length() : 0;
}

void ComboBox::set_max_length(int bytes)
{
    if (m_edit)
        m_edit->set_max_length(bytes);
}

ListBox* ComboBox::drop_list() const
{
    // Null unless the list is currently dropped down.
    return m_dropped ? m_list : nullptr;
}

void ComboBox::set_dropped_down(bool value)
{
    if (value == m_dropped)
        return;
    Application& app = Application::instance();
    if (!value) {
        close_up();
        return;
    }
    Form* owner = form();
    // Drops down only when the combo sits on a visible form.
    if (!owner || !owner->visible())
        return;
    if (!m_drop_down) {
        m_drop_down = std::make_unique<Form>();
        m_drop_down->set_popup(true);
        m_drop_down->set_border_style(BorderStyle::none);
        m_drop_down->set_color(clWindow);
        m_list = &m_drop_down->add<ListBox>();
        m_list->set_align(Align::client);
        m_list->on_mouse_up = [this](Control&, MouseButton button, ShiftState, int x, int y) {
            if (button == MouseButton::left) {
                const int index = m_list->item_at(Point { x, y });
                if (index >= 0)
                    choose(index);
            }
        };
        // Covers the popup being hidden by other code, so m_dropped and the arrow's look stay in
        // step.
        m_drop_down->on_hide = [this](Form&) {
            m_dropped = false;
            invalidate();
        };
    }
    m_drop_down->set_owner(owner);
    m_drop_down->set_popup_anchor(this);
    m_drop_down->set_font(font());
    // Each drop rebuilds the list from m_items, so items added since the last drop are shown.
    m_list->clear();
    for (auto& item : m_items)
        m_list->add_item(item.text, item.object);
    // Example: 10 items with a drop-down count of 8 give 8 rows. No items still give 1 row. The 4
    // extra pixels cover the border.
    const int rows = std::clamp(count(), 1, m_drop_down_count);
    const Point at = to_screen(Point { 0, height() });
    m_drop_down->set_bounds(at.x, at.y, width(), rows * m_list->item_height() + 4);
    m_list->set_item_index(m_item_index);
    m_dropped = true;
    app.set_open_popup(m_drop_down.get());
    m_drop_down->show();
    invalidate();
}

void ComboBox::close_up()
{
    m_dropped = false;
    Application& app = Application::instance();
    // Unregisters the popup only when it is the application's current one.
    if (m_drop_down && m_drop_down->visible()) {
        if (app.open_popup() == m_drop_down.get())
            app.set_open_popup(nullptr);
        m_drop_down->hide();
    }
    invalidate();
}

void ComboBox::choose(int index)
{
    // Closes first, so on_change and on_select handlers see the list closed.
    close_up();
    if (index < 0 || index >= count())
        return;
    set_item_index(index);
    // In edit style the edit's own change handler reports the change, so on_change is not called
    // again here.
    if (m_edit) {
        m_edit->set_focus();
    } else if (on_change) {
        guard([&] { on_change(*this); });
    }
    if (on_select)
        guard([&] { on_select(*this); });
}

void ComboBox::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    const bool enabled = effectively_enabled();
    canvas.fill_rect(r, enabled ? color() : clBtnFace);
    theme::draw_edit_frame(canvas, r, enabled);
    const Rect button { width() - k_button_width - 1, 1, width() - 1, height() - 1 };
    theme::draw_scroll_button(canvas, button, theme::Arrow::down, m_dropped, enabled);
    if (!m_edit) {
        const Rect area { 2, 2, button.left - 1, height() - 2 };
        // In list style a focused closed combo highlights its text; while dropped, the list shows
        // the selection instead.
        const bool has_focus = shows_focus() && !m_dropped;
        if (has_focus)
            canvas.fill_rect(area, clHighlight);
        canvas.set_font(font());
        canvas.font().set_color(!enabled ? clGrayText : (has_focus ? clHighlightText : font().color()));
        canvas.brush().style = BrushStyle::clear;
        TextFormat tf;
        tf.v_align = VAlign::center;
        tf.end_ellipsis = true;
        canvas.text_rect(area.inflated(-2, 0), text(), tf);
        canvas.brush().style = BrushStyle::solid;
    }
}

void ComboBox::mouse_down(MouseButton button, ShiftState shift, Point p)
{
    Control::mouse_down(button, shift, p);
    if (button != MouseButton::left)
        return;
    if (m_edit)
        m_edit->set_focus();
    // Each left press toggles the list, so a second click on the box closes it.
    set_dropped_down(!m_dropped);
}

bool ComboBox::wants_key(std::uint16_t key, ShiftState) const
{
    // Enter and Escape are claimed only while the list is open. Otherwise they reach the form, for
    // its default and cancel buttons.
    return key == vk::up || key == vk::down || (m_dropped && (key == vk::enter || key == vk::escape));
}

bool ComboBox::handle_key(std::uint16_t key, ShiftState shift)
{
    if ((key == vk::down && (shift & ssAlt)) || key == vk::f4) {
        set_dropped_down(!m_dropped);
        return true;
    }
    if (m_dropped && (key == vk::enter || key == vk::escape)) {
        if (key == vk::enter && m_list->item_index() >= 0)
            choose(m_list->item_index());
        else
            close_up();
        return true;
    }
    if (key == vk::up || key == vk::down) {
        if (count() == 0)
            return true;
        // While dropped, the arrows move only the list's highlight; Enter commits it.
        const int current = m_dropped ? m_list->item_index() : m_item_index;
        // Example: from index -1, both Down and Up land on item 0, and at either end the index
        // stays put.
        const int next = std::clamp(current + (key == vk::down ? 1 : -1), 0, count() - 1);
        if (m_dropped) {
            m_list->set_item_index(next);
        } else if (next != m_item_index) {
            set_item_index(next);
            if (!m_edit && on_change)
                guard([&] { on_change(*this); });
            if (on_select)
                guard([&] { on_select(*this); });
        }
        // Arrow keys count as handled even with no items.
        return true;
    }
    return false;
}

void ComboBox::key_down(std::uint16_t& key, ShiftState shift)
{
    Control::key_down(key, shift);
    if (key != 0 && handle_key(key, shift))
        key = 0;
}

void ComboBox::focus_changed(bool gained)
{
    // Losing focus closes the list.
    if (!gained)
        close_up();
    Control::focus_changed(gained);
}

} // namespace tavlo::ui
