#pragma once

#include <vector>

#include "platform/ui/form.h"

namespace tavlo::ui {

class MenuItem;
class PopupMenu;

// The window of an open popup menu: lays out the visible items, tracks the
// mouse and the keyboard (arrows, Enter, Escape, accelerator letters) and
// ends with the chosen item.
class MenuWindow : public Form {
public:
    explicit MenuWindow(PopupMenu& menu);

    // Places the menu with its top left at a screen point, kept on screen.
    void place(int x, int y);
    MenuItem* chosen() const { return m_chosen; }
    // The items the menu shows, in order (separators included).
    std::vector<MenuItem*> shown_items() const;
    // The hot item (keyboard or mouse), or null.
    MenuItem* hot_item() const;
    // The item's rectangle in client coordinates.
    Rect item_rect(const MenuItem& item) const;
    // Chooses an item (as a click on it does); disabled items and
    // separators are refused.
    bool choose(MenuItem& item);

    std::string modal_kind() const override { return "popup_menu"; }
    std::string modal_text() const override;

    void paint(Canvas& canvas) override;
    void mouse_move(ShiftState shift, Point p) override;
    void mouse_up(MouseButton button, ShiftState shift, Point p) override;
    void mouse_leave() override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    void key_press(char32_t& key) override;
    bool wants_chars() const override { return true; }

private:
    struct Row {
        MenuItem* item;
        Rect rect;
    };
    int row_at(Point p) const;
    void set_hot(int row);
    void move_hot(int step);
    bool selectable(int row) const;

    PopupMenu& m_menu;
    std::vector<Row> m_rows;
    int m_hot = -1;
    MenuItem* m_chosen = nullptr;
};

} // namespace tavlo::ui
