#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/menu_item.h"

namespace tavlo::ui {

class Control;

// A context menu. popup() opens it at a screen position and waits, like any
// modal window (the modal driver acts on it; headless without a driver it
// closes at once with nothing chosen). The chosen item's click runs after the
// menu has closed.
class PopupMenu {
public:
    PopupMenu();
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    MenuItem& add(std::string caption, std::string name = {});
    MenuItem& add_separator();
    int count() const { return static_cast<int>(m_items.size()); }
    MenuItem& item(int index) const;
    MenuItem* find(std::string_view name) const;
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return m_items; }

    bool owner_draw() const { return m_owner_draw; }
    void set_owner_draw(bool value) { m_owner_draw = value; }
    Control* popup_component() const { return m_popup_component; }
    void set_popup_component(Control* control) { m_popup_component = control; }

    // Opens the menu; returns the chosen item or null.
    MenuItem* popup(int x, int y);
    // Whether the menu is open now.
    bool open() const { return m_open; }

    std::function<void(PopupMenu&)> on_popup;

private:
    std::vector<std::unique_ptr<MenuItem>> m_items;
    bool m_owner_draw = false;
    bool m_open = false;
    Control* m_popup_component = nullptr;
};

} // namespace tavlo::ui
