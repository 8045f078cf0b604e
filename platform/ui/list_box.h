#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tavlo::ui {

// A list of text items, each carrying a reference value (borrowed; the list
// never owns what it points to). Single or multiple selection, a vertical
// scroll bar when the items do not fit, wheel and keyboard scrolling.
// on_click runs when the user changes the selection.
class ListBox : public Control {
public:
    ListBox();

    int count() const { return static_cast<int>(m_items.size()); }
    int add_item(const std::string& text, void* object = nullptr);
    void insert_item(int index, const std::string& text, void* object = nullptr);
    void delete_item(int index);
    void clear();
    const std::string& item_text(int index) const;
    void set_item_text(int index, const std::string& text);
    void* item_object(int index) const;
    int index_of(const std::string& text) const;

    // The focused (single selection: the selected) item, or -1.
    int item_index() const { return m_item_index; }
    void set_item_index(int index);
    bool multi_select() const { return m_multi_select; }
    void set_multi_select(bool value);
    bool selected(int index) const;
    void set_selected(int index, bool value);
    int sel_count() const;

    int top_index() const { return m_top_index; }
    void set_top_index(int index);
    int item_height() const;
    void set_item_height(int height);
    // The item's rectangle in the list's coordinates (may lie outside it).
    Rect item_rect(int index) const;
    int item_at(Point p) const;
    int visible_rows() const;

    bool can_focus() const override { return true; }
    bool clicks_on_mouse_up() const override { return false; }
    bool wants_key(std::uint16_t key, ShiftState shift) const override;
    void paint(Canvas& canvas) override;
    void mouse_down(MouseButton button, ShiftState shift, Point p) override;
    void mouse_up(MouseButton button, ShiftState shift, Point p) override;
    void mouse_move(ShiftState shift, Point p) override;
    bool mouse_wheel(ShiftState shift, int delta, Point p) override;
    void key_down(std::uint16_t& key, ShiftState shift) override;

private:
    struct Item {
        std::string text;
        void* object = nullptr;
        bool selected = false;
    };
    bool has_scroll_bar() const;
    Rect scroll_bar_rect() const;
    Rect thumb_rect() const;
    int max_top() const;
    void select_by_user(int index, ShiftState shift);
    void scroll_into_view(int index);
    void check_index(int index) const;

    std::vector<Item> m_items;
    int m_item_index = -1;
    int m_anchor = -1;
    int m_top_index = 0;
    int m_item_height = 0;
    bool m_multi_select = false;
    bool m_tracking = false;
    bool m_dragging_thumb = false;
    int m_drag_offset = 0;
};

} // namespace tavlo::ui
