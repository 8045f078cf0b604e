#pragma once
// The save window: a read-only preview copy of the control's grid under a
// column chooser, and picture buttons that write the preview's visible
// columns, in visible order, to a spreadsheet file (".xls"), a bar-separated
// text file or a fixed-width ("standard") text file. The window stays open
// after a save, so the user may save several files.
//
// Use: construct with the control's adapter (FormCreate runs: language,
// pictures, captions), set the opener's values, PrepareView, show modally,
// destroy. The control's grid is never changed by the window.
//
// Controls carry the design's names (ImageSaveToExcel, ListPrintItems,
// CheckBox, cxGridPreview, ...) for modal drivers and tests.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/form.h"
#include "platform/ui/save_dialog.h"

namespace tavlo::ui {
class CheckBox;
class Image;
class Label;
class ListBox;
class Panel;
}

namespace tavlo::gerlo {

class ColumnChooser;
class PreviewGrid;
class TTavloAdapter;

class TSaveForm : public ui::Form {
public:
    // `owner` is the control's form (may be null); the adapter is the
    // control's and must outlive the window.
    TSaveForm(ui::Form* owner, const TTavloAdapter& control_adapter);
    ~TSaveForm() override;

    // --- set by the opener
    const std::string& default_path() const { return m_default_path; }
    void set_default_path(const std::string& path) { m_default_path = path; }
    const std::string& grid_name() const { return m_grid_name; }
    void set_grid_name(const std::string& name) { m_grid_name = name; }
    const std::string& profile_name() const { return m_profile_name; }
    void set_profile_name(const std::string& name) { m_profile_name = name; }
    // The control's two search condition texts: the spreadsheet's subtitles.
    void set_conditions(const std::string& left, const std::string& right);

    // Copies the control's grid into the preview and fills the chooser.
    void PrepareView();

    // --- the design's event handlers
    void CheckBoxClick();
    void ImageAddClick();
    void ImageRemoveClick();
    void ImageSaveToExcelClick();
    void ImageSaveToTextClick();
    void ImageSaveToStandardClick();
    void ImageCloseClick();

    // Proposes the file dialog's folder and name: DefaultPath + grid name
    // (without "/") as a folder, created when missing, and in it the grid
    // name + today's date as YYYYMMDD + `extension`. Nothing without a
    // DefaultPath.
    void ProposeFileName(std::string_view extension);

    PreviewGrid& preview() const { return *m_preview; }
    ColumnChooser* chooser() const { return m_chooser.get(); }
    ui::SaveDialog& save_dialog() { return m_save_dialog; }
    ui::ListBox& available_list() const { return *m_available; }
    ui::ListBox& chosen_list() const { return *m_chosen; }

    // What tells the three saves apart (extension, filter, texts).
    struct SaveKind;

private:
    void create_controls();
    void FormCreate();
    void FormShow();
    void save(const SaveKind& kind);
    // Writes the chosen file and tells the user how it went.
    void write_file(const SaveKind& kind, const std::string& file_name);

    const TTavloAdapter& m_control_adapter;
    std::string m_default_path;
    std::string m_grid_name;
    std::string m_profile_name;
    std::string m_left_condition;
    std::string m_right_condition;
    ui::SaveDialog m_save_dialog;

    ui::Panel* m_banner = nullptr;
    ui::Image* m_title = nullptr;
    ui::Panel* m_top_panel = nullptr;
    ui::CheckBox* m_check_box = nullptr;
    ui::Panel* m_body_panel = nullptr;
    ui::Panel* m_bottom_panel = nullptr;
    ui::ListBox* m_available = nullptr;
    ui::ListBox* m_chosen = nullptr;
    std::unique_ptr<PreviewGrid> m_preview;
    std::unique_ptr<ColumnChooser> m_chooser;
};

// Opens the save window over the control's grid (ShowSaveForm): marks the
// columns the user hid, creates the window with the adapter's settings and
// the two condition texts, prepares it, shows it modally and frees it.
void show_save_form(TTavloAdapter& adapter, ui::Form* owner, const std::string& left_condition,
    const std::string& right_condition);

} // namespace tavlo::gerlo
