/*
 * Builds the save dialog's window from a SaveDialog's settings and keeps its parts in step.
 * open_folder sets the current folder, and refresh() relists it into m_entries and the list box at
 * matching indices: sub-folders first, then files matching the selected type, each group sorted by
 * name. Clicking a file copies its name, and double-clicking a folder enters it. accept() resolves
 * the typed name, applies the extension rule and the overwrite question, then closes with mrOk.
 * The settings are held by reference, so the SaveDialog must outlive the form.
 */
#include "platform/ui/save_dialog_form.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text/blanks.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/save_dialog.h"

namespace tavlo::ui {

namespace fs = std::filesystem;

SaveDialogForm::SaveDialogForm(const SaveDialog& settings)
    : m_settings(settings)
{
    set_caption(settings.title.empty() ? "다른 이름으로 저장" : settings.title);
    set_border_style(BorderStyle::dialog);
    set_position(FormPosition::screen_center);
    Font f("굴림", 9);
    f.set_charset(HANGEUL_CHARSET_ID);
    set_font(f);
    set_client_size(460, 306);

    // Returns a pointer so each label can afterwards be linked to the control it names.
    auto label = [this](const char* text, int x, int y) {
        Label& l = add<Label>();
        l.set_caption(text);
        l.set_left(x);
        l.set_top(y);
        return &l;
    };
    Label* folder_label = label("저장 위치(&I):", 10, 14);
    m_folder_edit = &add<Edit>();
    m_folder_edit->set_name("Folder");
    m_folder_edit->set_read_only(true);
    m_folder_edit->set_tab_stop(false);
    m_folder_edit->set_bounds(100, 10, 290, 21);
    folder_label->set_focus_control(m_folder_edit);
    Button& up = add<Button>();
    up.set_name("Up");
    up.set_caption("상위");
    up.set_bounds(396, 9, 54, 23);
    up.set_tab_stop(false);
    up.on_click = [this](Control&) {
        const fs::path parent = fs::path(m_folder).parent_path();
        // An empty parent, as for a bare relative folder name, leaves the folder unchanged.
        if (!parent.empty())
            open_folder(parent.string());
    };

    m_files = &add<ListBox>();
    m_files->set_name("Files");
    m_files->set_bounds(10, 40, 440, 188);
    m_files->on_click = [this](Control&) {
        const int i = m_files->item_index();
        // The index is valid for m_entries because refresh fills it and the list in the same
        // order; folders react only to double clicks.
        if (i >= 0 && !m_entries[i].folder)
            m_name->set_text(m_entries[i].name);
    };
    m_files->on_dbl_click = [this](Control&) {
        const int i = m_files->item_index();
        if (i < 0)
            return;
        // A folder double click enters it; a file double click acts like Save.
        if (m_entries[i].folder)
            open_folder((fs::path(m_folder) / m_entries[i].name).string());
        else
            accept();
    };

    Label* name_label = label("파일 이름(&N):", 10, 244);
    m_name = &add<Edit>();
    m_name->set_name("FileName");
    m_name->set_bounds(100, 240, 262, 21);
    name_label->set_focus_control(m_name);
    m_save = &add<Button>();
    m_save->set_name("Save");
    m_save->set_caption("저장(&S)");
    m_save->set_default(true);
    m_save->set_bounds(370, 239, 80, 23);
    m_save->on_click = [this](Control&) { accept(); };

    Label* type_label = label("파일 형식(&T):", 10, 274);
    m_types = &add<ComboBox>();
    m_types->set_name("FileType");
    m_types->set_style(ComboStyle::drop_down_list);
    m_types->set_bounds(100, 270, 262, 21);
    type_label->set_focus_control(m_types);
    for (const auto& [description, patterns] : SaveDialog::parse_filter(settings.filter))
        m_types->add_item(description);
    if (m_types->count() > 0)
        m_types->set_item_index(std::clamp(settings.filter_index, 1, m_types->count()) - 1);
    m_types->on_change = [this](Control&) { refresh(); };
    Button& cancel = add<Button>();
    cancel.set_name("Cancel");
    cancel.set_caption("취소");
    cancel.set_cancel(true);
    cancel.set_modal_result(mrCancel);
    cancel.set_bounds(370, 269, 80, 23);

    // The name box comes first in tab order and the file list last.
    m_name->set_tab_order(0);
    m_save->set_tab_order(1);
    m_types->set_tab_order(2);
    cancel.set_tab_order(3);
    m_files->set_tab_order(4);

    std::error_code ec;
    std::string start = settings.initial_dir;
    const fs::path given(settings.file_name);
    // The start folder is initial_dir, else the folder of file_name, else the current directory
    // when that is empty or not a directory; file_name "/data/a.xls" with no initial_dir opens
    // "/data".
    if (start.empty() && given.has_parent_path())
        start = given.parent_path().string();
    if (start.empty() || !fs::is_directory(start, ec))
        start = fs::current_path(ec).string();
    // Only the bare file name goes into the name box.
    m_name->set_text(given.filename().string());
    open_folder(start);
    set_active_control(m_name);
}

int SaveDialogForm::filter_index() const
{
    return m_types->item_index() + 1;
}

void SaveDialogForm::open_folder(const std::string& folder)
{
    m_folder = folder;
    m_folder_edit->set_text(folder);
    refresh();
}

void SaveDialogForm::refresh()
{
    m_entries.clear();
    std::vector<Entry> folders;
    std::vector<Entry> files;
    std::string patterns = "*";
    const auto filters = SaveDialog::parse_filter(m_settings.filter);
    // A type index outside the parsed filters falls back to "*", listing every file.
    if (m_types->item_index() >= 0 && m_types->item_index() < static_cast<int>(filters.size()))
        patterns = filters[m_types->item_index()].second;
    std::error_code ec;
    // An unreadable folder lists nothing rather than failing the dialog.
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Names starting with a dot are left out.
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code type_ec;
        // Folders are listed whatever the filter; an entry whose type cannot be read counts as a
        // file and must match the patterns.
        if (it->is_directory(type_ec))
            folders.push_back(Entry { name, true });
        else if (SaveDialog::matches(name, patterns))
            files.push_back(Entry { name, false });
    }
    auto by_name = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    // String order is byte order, so upper-case names sort before lower-case ones.
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    m_entries = std::move(folders);
    m_entries.insert(m_entries.end(), files.begin(), files.end());
    m_files->clear();
    for (auto& e : m_entries)
        m_files->add_item(e.folder ? "[" + e.name + "]" : e.name);
}

bool SaveDialogForm::accept()
{
    // Spaces and tabs around the name are trimmed, and blank input does nothing.
    const std::string name(text::trim_spaces_and_tabs(m_name->text()));
    if (name.empty())
        return false;
    fs::path path(name);
    // A relative name is placed inside the folder now shown.
    if (path.is_relative())
        path = fs::path(m_folder) / path;
    std::error_code ec;
    // A name that is a folder opens that folder and clears the box instead of closing.
    if (fs::is_directory(path, ec)) {
        open_folder(path.string());
        m_name->set_text({});
        return false;
    }
    // The extension follows the type selected now, not the one the dialog opened with.
    const std::string full = SaveDialog::apply_default_extension(
        path.string(), m_settings.filter, filter_index(), m_settings.default_ext);
    // With the error_code form, a failed check counts as absent, so no question is asked.
    if (m_settings.overwrite_prompt && fs::exists(full, ec)) {
        const std::string question
            = fs::path(full).filename().string() + "이(가) 이미 있습니다.\r\n바꾸시겠습니까?";
        // Any answer but Yes keeps the dialog open.
        if (message_box(question, caption(), MessageButtons::yes_no, this) != mrYes)
            return false;
    }
    // m_chosen is set before the result so that execute() can read it once mrOk comes back.
    m_chosen = full;
    set_modal_result(mrOk);
    return true;
}

} // namespace tavlo::ui
