#pragma once
// The report designer: a modal window on a report with a toolbar (add memo,
// shape, line, picture; delete; undo; snap to grid; save; close), a page
// selector, the design surface, the object inspector and a status bar with
// the selected object's position and size in millimetres.
//
// The designer edits the report it is given, in place. Save writes the
// template to the file name (or asks for one with the save dialog); closing
// with unsaved changes asks Yes (save), No (close, the file stays as it
// was; the report keeps the edits) or Cancel (stay).
//
// Entry point for owners (the Karvo report object): show_designer().
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace tavlo::ui {
class Button;
class CheckBox;
class Panel;
class StatusBar;
}

namespace tavlo::report {

class DesignerInspector;
class DesignerSurface;
class Memo;
class Report;

class DesignerForm : public ui::Form {
public:
    explicit DesignerForm(Report& report, std::filesystem::path file_name = {});
    ~DesignerForm() override;

    Report& report() const { return m_report; }
    const std::filesystem::path& file_name() const { return m_file_name; }
    bool modified() const { return m_modified; }

    DesignerSurface& surface() const { return *m_surface; }
    DesignerInspector& inspector() const { return *m_inspector; }
    ui::StatusBar& status_bar() const { return *m_status; }
    // A toolbar button by caption ("Memo", "Save", ...), or null.
    ui::Button* tool(std::string_view caption) const;
    // The page selector's button of a page, or null.
    ui::Button* page_tab(std::size_t page) const;

    // Writes the template; false when no file was chosen or the write
    // failed (the error is shown).
    bool save();
    // Closes, asking first when there are unsaved changes.
    void close_designer();
    // Shows the memo text dialog for a memo.
    void edit_text(Memo& memo);

    std::string modal_kind() const override { return "designer"; }

private:
    ui::Button& add_tool(const std::string& caption, int& x, int width = 62);
    void build_tabs();
    void update_status();
    void changed();
    bool confirm_close();

    Report& m_report;
    std::filesystem::path m_file_name;
    bool m_modified = false;
    bool m_confirmed = false;
    bool m_saved = false;
    ui::Panel* m_toolbar = nullptr;
    ui::Panel* m_tabs = nullptr;
    ui::CheckBox* m_snap = nullptr;
    DesignerSurface* m_surface = nullptr;
    DesignerInspector* m_inspector = nullptr;
    ui::StatusBar* m_status = nullptr;
    std::vector<ui::Button*> m_tools;
    std::vector<ui::Button*> m_page_tabs;
};

// Runs the designer modally on a report; `file_name` is where Save writes
// (empty: Save asks with the save dialog). Returns mrOk when the template
// was saved during the run, mrCancel otherwise.
ui::ModalResult show_designer(
    Report& report, ui::Form* owner = nullptr, std::filesystem::path file_name = {});

} // namespace tavlo::report
