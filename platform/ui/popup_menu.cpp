/*
 * Builds and runs a context menu. add() creates items owned by the menu and linked back to it, and
 * lookups go by index or by name. popup() shows a modal MenuWindow over the items and clicks the
 * chosen item only after that window is gone.
 */
#include "platform/ui/popup_menu.h"

#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/menu_window.h"

namespace tavlo::ui {

PopupMenu::PopupMenu() = default;
PopupMenu::~PopupMenu() = default;

MenuItem& PopupMenu::add(std::string caption, std::string name)
{
    auto item = std::make_unique<MenuItem>(std::move(caption));
    item->set_name(std::move(name));
    // Back-link so the item knows its menu; the menu itself owns the item through m_items.
    item->m_menu = this;
    m_items.push_back(std::move(item));
    return *m_items.back();
}

MenuItem& PopupMenu::add_separator()
{
    // A separator is an ordinary item captioned "-" with an empty name.
    return add("-");
}

MenuItem& PopupMenu::item(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("menu index out of bounds (" + std::to_string(index) + ")");
    return *m_items[index];
}

MenuItem* PopupMenu::find(std::string_view name) const
{
    for (auto& item : m_items)
        if (item->name() == name)
            return item.get();
    return nullptr;
}

MenuItem* PopupMenu::popup(int x, int y)
{
    // While this menu is already showing, a second request returns null without running on_popup.
    if (m_open)
        return nullptr;
    if (on_popup)
        Application::instance().guard([&] { on_popup(*this); });
    // on_popup may hide or show items, so visibility is checked after it runs; with no visible
    // item no window opens.
    bool any = false;
    for (auto& item : m_items)
        any = any || item->visible();
    if (!any)
        return nullptr;
    MenuItem* chosen = nullptr;
    {
        MenuWindow window(*this);
        window.place(x, y);
        m_open = true;
        try {
            window.show_modal();
        } catch (...) {
            // Clears the flag before rethrowing so a failed show does not leave the menu marked
            // open.
            m_open = false;
            throw;
        }
        m_open = false;
        chosen = window.chosen();
    }
    // The block above has already destroyed the window, so the hint is cleared and the click runs
    // with the menu closed; a handler may then open this menu again.
    Application::instance().set_hint({});
    if (chosen)
        chosen->click();
    return chosen;
}

} // namespace tavlo::ui
