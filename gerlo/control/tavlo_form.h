#pragma once
// The control's window: the form that fills the host's site, its wait panel,
// the grid that fills the form and the popup menu, with the captions and
// fonts of the two languages. It knows nothing of automation: the control
// binds the menu's actions and raises the host's events.

#include <functional>
#include <memory>
#include <string_view>

namespace tavlo::ui {
class Form;
class Panel;
class PopupMenu;
}

namespace tavlo::grid {
class GridControl;
}

namespace tavlo::gerlo {

class TavloForm {
public:
    TavloForm();
    ~TavloForm();
    TavloForm(const TavloForm&) = delete;
    TavloForm& operator=(const TavloForm&) = delete;

    ui::Form& form() { return *m_form; }
    ui::Panel& wait_panel() { return *m_wait_panel; }
    ui::PopupMenu& popup_menu() { return *m_popup_menu; }
    // Null until create_grid.
    grid::GridControl* grid() const { return m_grid; }

    // Adds the grid "FGrid" over the whole form; a right click in it opens
    // the popup menu as one on the form does.
    grid::GridControl& create_grid();

    bool popup_menu_enabled() const { return m_popup_menu_enabled; }
    void set_popup_menu_enabled(bool enabled) { m_popup_menu_enabled = enabled; }

    // The action of a menu item by its name ("NFilter", "NHide", ...).
    void on_menu_item(std::string_view name, std::function<void()> action);

    // "kor" or "eng" in any case: menu captions, the fonts of the form and
    // the grid, and the process-wide English flag. Any other text changes
    // nothing.
    void set_language(std::string_view language);

private:
    void create_popup_menu();

    std::unique_ptr<ui::Form> m_form;
    ui::Panel* m_wait_panel = nullptr;
    std::unique_ptr<ui::PopupMenu> m_popup_menu;
    grid::GridControl* m_grid = nullptr;
    bool m_popup_menu_enabled = true;
};

} // namespace tavlo::gerlo
