#pragma once

#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace tavlo::ui {

class Button;
class ComboBox;
class Edit;
class ListBox;
class SaveDialog;

// The window of SaveDialog: the current folder, its sub-folders and the
// files matching the chosen filter, a name box and a file-type list. Its
// controls are named "Folder", "Up", "Files", "FileName", "FileType", "Save"
// and "Cancel" for modal drivers.
class SaveDialogForm : public Form {
public:
    explicit SaveDialogForm(const SaveDialog& settings);

    const std::string& folder() const { return m_folder; }
    void open_folder(const std::string& folder);
    Edit& file_name_edit() const { return *m_name; }
    ComboBox& file_type_combo() const { return *m_types; }
    ListBox& file_list() const { return *m_files; }
    Button& save_button() const { return *m_save; }
    // What the Save button does: takes the name, and closes with mrOk when
    // it names a file. Returns whether it closed.
    bool accept();
    // The chosen full path (after mrOk).
    const std::string& chosen() const { return m_chosen; }
    int filter_index() const;

    std::string modal_kind() const override { return "save_dialog"; }
    std::string modal_text() const override { return m_chosen; }

private:
    struct Entry {
        std::string name;
        bool folder = false;
    };
    void refresh();

    const SaveDialog& m_settings;
    std::string m_folder;
    std::string m_chosen;
    std::vector<Entry> m_entries;
    Edit* m_folder_edit = nullptr;
    ListBox* m_files = nullptr;
    Edit* m_name = nullptr;
    ComboBox* m_types = nullptr;
    Button* m_save = nullptr;
};

} // namespace tavlo::ui
