#pragma once
// The print window: a read-only preview copy of the control's grid under a
// column chooser (both shared with the save window), the page title and the
// font size, and picture buttons that run the print job to the report
// library's preview window or to the printer. The window stays open after
// a job, so the user may preview and print several times.
//
// Use: construct with the control's adapter (FormCreate runs: language,
// pictures, captions), set the opener's values, PrepareView, show modally,
// destroy. The control's grid is never changed by the window; the report
// is handed the preview grid, so it prints the chosen columns.
//
// Controls carry the design's names (EditPageTitle, EditFontSize,
// ImagePreview, ImagePrint, ListPrintItems, CheckBox, cxGridPreview, ...)
// for modal drivers and tests.

#include <memory>
#include <string>

#include "gerlo/print/print_job.h"
#include "platform/ui/form.h"

namespace tavlo::ui {
class CheckBox;
class Edit;
class Image;
class Label;
class ListBox;
class Panel;
}

namespace tavlo::gerlo {

class ColumnChooser;
class PreviewGrid;
class TTavloAdapter;

class TPrintForm : public ui::Form {
public:
    // `owner` is the control's form (may be null); the adapter is the
    // control's and must outlive the window.
    TPrintForm(ui::Form* owner, const TTavloAdapter& control_adapter);
    ~TPrintForm() override;

    // --- set by the opener
    // Titles, conditions, decorations and page settings of the job. The
    // page title is the title field's first text; the font size and the
    // cross-tab choice come from the window's fields when a job runs.
    PrintJobSettings& settings() { return m_settings; }
    // The control's PrintFontSize: the size field starts one smaller.
    void set_print_font_size(int size) { m_print_font_size = size; }
    // Kept for the host's sake; no job uses it.
    void set_condition_time(const std::string& text) { m_condition_time = text; }
    // Where the job gets its report object; tests hand in their own.
    void set_report_factory(ReportFactory factory) { m_report_factory = std::move(factory); }

    // Copies the control's grid (band headers as the control shows them)
    // into the preview, recomputes its footer and fills the chooser.
    void PrepareView();

    // --- the design's event handlers
    void CheckBoxClick();
    void ImageAddClick();
    void ImageRemoveClick();
    void ImagePreviewClick();
    void ImagePrintClick();
    void ImageCloseClick();

    // The settings a job runs with now: the opener's, with the title and
    // font size fields, the cross-tab box and the row-number base.
    PrintJobSettings job_settings() const;

    PreviewGrid& preview() const { return *m_preview; }
    ui::ListBox& available_list() const { return *m_available; }
    ui::ListBox& chosen_list() const { return *m_chosen; }
    ui::Edit& title_edit() const { return *m_title_edit; }
    ui::Edit& font_size_edit() const { return *m_font_size_edit; }

private:
    void create_controls();
    void create_chooser_panel();
    void FormCreate();
    void FormShow();
    // The preview shows a footer only when the control's grid does and a
    // column of the preview has a sum, minimum, maximum or average there.
    void update_footer();
    void run_job(PrintTarget target);

    const TTavloAdapter& m_control_adapter;
    PrintJobSettings m_settings;
    int m_print_font_size = 10;
    std::string m_condition_time;
    ReportFactory m_report_factory = create_report_object;
    bool m_control_shows_footer = false;

    ui::Image* m_title = nullptr;
    ui::CheckBox* m_check_box = nullptr;
    ui::CheckBox* m_down_then_across = nullptr;
    ui::Panel* m_body_panel = nullptr;
    ui::Panel* m_bottom_panel = nullptr;
    ui::Label* m_title_mirror = nullptr;
    ui::Edit* m_title_edit = nullptr;
    ui::Edit* m_font_size_edit = nullptr;
    ui::ListBox* m_font_sizes = nullptr;
    ui::ListBox* m_available = nullptr;
    ui::ListBox* m_chosen = nullptr;
    std::unique_ptr<PreviewGrid> m_preview;
    std::unique_ptr<ColumnChooser> m_chooser;
};

// Opens the print window over the control's grid (ShowPrint): marks the
// columns the user hid, creates the window with the control's print
// settings, prepares it, shows it modally and frees it.
void show_print_form(TTavloAdapter& adapter, ui::Form* owner, const PrintJobSettings& settings,
    int print_font_size, const std::string& condition_time);

} // namespace tavlo::gerlo
