/*
 * Builds and runs the print setup dialog for a grid control reached through its adapter.
 * show_print_form marks hidden columns, constructs the form, fills its settings and calls
 * PrepareView, then shows the form modally. The form has a top bar of picture buttons and a check
 * box, a body panel with the page title, font size and two column lists, and a bottom panel
 * showing the title and a preview grid copied from the control. The check box folds the body panel
 * through fold_chooser, and Add and Remove move columns through a ColumnChooser bound to the
 * preview view. Preview and Print merge the edits into a copy of the settings and hand the preview
 * grid to run_print_job.
 */
#include "gerlo/dialogs/t_print_form.h"

#include <initializer_list>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/language.h"
#include "gerlo/common/picture_button.h"
#include "gerlo/dialogs/column_chooser.h"
#include "gerlo/dialogs/dialog_look.h"
#include "gerlo/dialogs/dialog_parts.h"
#include "gerlo/dialogs/preview_grid.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"

namespace tavlo::gerlo {

using namespace dialog_parts;

namespace {

// Client heights of the design's windows of 510 and 314 pixels.
constexpr int client_height_with_chooser = 483;
// With the chooser the bottom panel is 483 − 81 − 196 = 206 pixels tall.
constexpr int client_height_without_chooser = 287;
constexpr int chooser_height = 196;
constexpr int top_of_body = 81;
// A title of 14 Hangul syllables; the size field holds two digits.
constexpr int title_max_bytes = 28;
constexpr int font_size_max_chars = 2;

// The picture buttons and their pictures' base names, in loading order.
struct PictureButton {
    const char* control;
    const char* base_name;
    int width;
};
constexpr PictureButton picture_buttons[] = {
    { "ImagePreview", "PREVIEW", 75 },
    { "ImagePrint", "PRINT", 53 },
    { "ImageClose", "CLOSE", 59 },
    { "ImageAdd", "ADD", 71 },
    { "ImageRemove", "REMOVE", 71 },
};

// Lefts of the buttons by language.
struct ButtonLefts {
    int add_remove, preview, print, close, check_box;
};
constexpr ButtonLefts korean_lefts { 456, 541, 620, 675, 87 };
constexpr ButtonLefts english_lefts { 446, 537, 616, 675, 87 + 20 };

// Digits, and the editing keys Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Ctrl+Z.
bool font_size_key(char32_t key)
{
    // Any other key is cleared to 0 by the font-size edit's key-press handler and is never typed.
    return (key >= U'0' && key <= U'9') || key == 3 || key == 8 || key == 22 || key == 24 || key == 26;
}

ui::Image& add_button(ui::Control& parent, const PictureButton& button, int top)
{
    return add_picture_button(parent, button.control, button.base_name, top, button.width);
}

} // namespace

// The window starts at the height with the chooser open. FormCreate runs inside the application
// guard, so an error there is reported and construction still completes.
TPrintForm::TPrintForm(ui::Form* owner, const TTavloAdapter& control_adapter)
    : m_control_adapter(control_adapter)
{
    set_up_dialog_window(*this, owner, "PrintForm", form_width, client_height_with_chooser);
    create_controls();
    on_show = [this](ui::Form&) { FormShow(); };
    ui::Application::instance().guard([this] { FormCreate(); });
}

TPrintForm::~TPrintForm() = default;

void TPrintForm::create_controls()
{
    // Given a top of 0 and a height of 49, the banner ends where the top bar begins; the top bar's
    // 49 + 32 reaches top_of_body, where the body panel starts.
    auto& banner = add_panel(*this, "Label1", 0, 49, banner_colour);
    m_title = &banner.add<ui::Image>();
    m_title->set_name("Image1");
    m_title->set_auto_size(true);
    m_title->set_bounds(21, 9, 0, 0);

    auto& top = add_panel(*this, "Top_Panel", 49, 32, ui::clWhite);
    add_bullet(top, "Image2");
    add_label(top, "Label2", 28, 8, caption_grey, true);
    m_check_box = &top.add<ui::CheckBox>();
    m_check_box->set_name("CheckBox");
    m_check_box->set_bounds(87, 5, 17, 20);
    m_check_box->on_click = [this](ui::Control&) { CheckBoxClick(); };
    // Chooses the cross-tab layout; the design keeps it out of sight.
    m_down_then_across = &top.add<ui::CheckBox>();
    m_down_then_across->set_name("cb_DownThenAcross");
    m_down_then_across->set_caption("페이지 분할해서 출력하기");
    m_down_then_across->set_bounds(120, 5, 200, 20);
    m_down_then_across->hide();
    // The lefts given here are replaced in FormCreate by the language's button positions.
    add_button(top, picture_buttons[0], 6).on_click = [this](ui::Control&) { ImagePreviewClick(); };
    add_button(top, picture_buttons[1], 6).on_click = [this](ui::Control&) { ImagePrintClick(); };
    add_button(top, picture_buttons[2], 6).on_click = [this](ui::Control&) { ImageCloseClick(); };

    create_chooser_panel();

    // Placed directly below the chooser, from 277 down to the bottom of the client area.
    m_bottom_panel = &add_panel(*this, "Bottom_Panel", top_of_body + chooser_height,
        client_height_with_chooser - top_of_body - chooser_height, ui::clWhite);
    add_bullet(*m_bottom_panel, "Image3");
    add_label(*m_bottom_panel, "Label3", 28, 8, caption_grey, true);
    // The page title as it will print, above the grid it heads.
    m_title_mirror = &m_bottom_panel->add<ui::Label>();
    m_title_mirror->set_name("LabelPageTitle");
    m_title_mirror->set_bounds(14, 26, 715, 20);
    m_title_mirror->set_alignment(ui::HAlign::center);
    m_title_mirror->set_transparent(true);
    m_title_mirror->font().set_style(ui::fsBold);
    add_frame(*m_bottom_panel, "Shape2", 13, 47, 717, 155, base::rgb_colour(189, 182, 189));
    // The preview fills the frame one pixel inside each edge, from 14 to 729 across and from 48 to
    // 201 down.
    m_preview = std::make_unique<PreviewGrid>(*m_bottom_panel, ui::Rect { 14, 48, 14 + 715, 48 + 153 });
}

// Title and font size on the left, the two lists with Add and Remove
// between them on the right.
void TPrintForm::create_chooser_panel()
{
    m_body_panel = &add_panel(*this, "Body_Panel", top_of_body, chooser_height, ui::clWhite);
    add_frame(*m_body_panel, "Shape1", 13, 0, 715, 193, base::rgb_colour(181, 178, 181));

    add_label(*m_body_panel, "LabelTitle", 28, 39, caption_grey, false);
    m_title_edit = &m_body_panel->add<ui::Edit>();
    m_title_edit->set_name("EditPageTitle");
    m_title_edit->set_bounds(28, 57, 210, 21);
    m_title_edit->set_max_length(title_max_bytes);
    // Each edit of the title is copied to the label above the preview, so the user sees the title
    // as it will print.
    m_title_edit->on_change = [this](ui::Control&) { m_title_mirror->set_caption(m_title_edit->text()); };

    add_label(*m_body_panel, "LabelFont", 28, 89, caption_grey, false);
    m_font_size_edit = &m_body_panel->add<ui::Edit>();
    m_font_size_edit->set_name("EditFontSize");
    m_font_size_edit->set_bounds(28, 107, 40, 21);
    m_font_size_edit->set_max_length(font_size_max_chars);
    m_font_size_edit->on_key_press = [](ui::Control&, char32_t& key) {
        if (!font_size_key(key))
            key = 0;
    };
    m_font_sizes = &m_body_panel->add<ui::ListBox>();
    m_font_sizes->set_name("ListFontSizes");
    m_font_sizes->set_bounds(76, 107, 60, 80);
    // Offers sizes 6 to 12. A click copies the selected size into the edit; an index of −1 means
    // nothing is selected and is skipped.
    for (int size = 6; size <= 12; ++size)
        m_font_sizes->add_item(std::to_string(size));
    m_font_sizes->on_click = [this](ui::Control&) {
        if (m_font_sizes->item_index() >= 0)
            m_font_size_edit->set_text(m_font_sizes->item_text(m_font_sizes->item_index()));
    };

    add_label(*m_body_panel, "Label5", 260, 11, caption_grey, false);
    // The design's second pair of headings carries the same texts.
    add_heading(*m_body_panel, "Label6", 260).hide();
    add_heading(*m_body_panel, "Label7", 527).hide();
    add_heading(*m_body_panel, "Label9", 260);
    add_heading(*m_body_panel, "Label8", 527);
    m_available = &m_body_panel->add<ui::ListBox>();
    m_available->set_name("ListPrintAvailableItem");
    m_available->set_bounds(260, 57, 181, 101);
    m_chosen = &m_body_panel->add<ui::ListBox>();
    m_chosen->set_name("ListPrintItems");
    m_chosen->set_bounds(527, 57, 181, 101);
    add_button(*m_body_panel, picture_buttons[3], 63).on_click = [this](ui::Control&) { ImageAddClick(); };
    add_button(*m_body_panel, picture_buttons[4], 103).on_click
        = [this](ui::Control&) { ImageRemoveClick(); };
}

void TPrintForm::FormCreate()
{
    const bool english = english_flag();
    const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
    ApplyLanguageFont(&font(), code);
    for (ui::Control* control : std::initializer_list<ui::Control*> {
             m_available, m_chosen, m_font_sizes, m_title_edit, m_font_size_edit, &m_preview->grid() })
        ApplyLanguageFont(&control->font(), code);
    // Skips any of these labels that cannot be found by name.
    for (const char* name : { "Label1", "Label2", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9",
             "LabelTitle", "LabelFont", "LabelPageTitle" })
        if (ui::Control* label = find(name))
            ApplyLanguageFont(&label->font(), code);

    // Moves every picture button and the check box to the language's lefts; English places the
    // check box 20 pixels further right.
    const ButtonLefts& lefts = english ? english_lefts : korean_lefts;
    find("ImageAdd")->set_left(lefts.add_remove);
    find("ImageRemove")->set_left(lefts.add_remove);
    find("ImagePreview")->set_left(lefts.preview);
    find("ImagePrint")->set_left(lefts.print);
    find("ImageClose")->set_left(lefts.close);
    m_check_box->set_left(lefts.check_box);

    // A picture the profile lacks stops the creation here (the error box
    // tells), leaving the texts below unset, as in the save window.
    load_button_picture(*m_title, "LABEL_PRINTCONTENT");
    for (const PictureButton& button : picture_buttons)
        load_button_picture(*find_as<ui::Image>(button.control), button.base_name);

    find("Label2")->set_caption(english ? "Setup Column" : "항목 설정");
    find("Label3")->set_caption(english ? "Applied Grid" : "적용된 그리드");
    find("LabelTitle")->set_caption(english ? "Title" : "제목 (최대 14자)");
    find("LabelFont")->set_caption(english ? "Setup Font" : "인쇄할 폰트(Font)지정");
    find("Label5")->set_caption(english
            ? "Please select a column then click [Add]  button to move right for print."
            : "출력하시고자 하는 항목을 오른쪽으로 이동하세요.");
    for (const char* name : { "Label6", "Label9" })
        find(name)->set_caption(english ? "Column" : "인쇄 가능한 항목");
    for (const char* name : { "Label7", "Label8" })
        find(name)->set_caption(english ? "Column for Print" : "인쇄할 항목");
    set_caption(english ? "Setup Print" : "인쇄설정");
}

// Runs on each showing. The edit shows one less than the stored print font size, so 10 appears as
// "9". The check box is moved by the profile's shift from its current left and takes the adapter's
// item-set setting, and CheckBoxClick folds or opens the chooser to match.
void TPrintForm::FormShow()
{
    m_title_edit->set_text(m_settings.page_title);
    m_title_mirror->set_caption(m_settings.page_title);
    m_font_size_edit->set_text(std::to_string(m_print_font_size - 1));
    m_check_box->set_left(m_check_box->left() + dialog_check_box_shift(m_settings.bank_name, english_flag()));
    m_check_box->set_checked(m_control_adapter.settings().itemset_view);
    CheckBoxClick();
}

void TPrintForm::CheckBoxClick()
{
    // Checked opens the chooser and unchecked folds it, resizing the window between the two client
    // heights.
    fold_chooser(*this, *m_body_panel, *m_bottom_panel,
        { top_of_body, chooser_height, client_height_with_chooser, client_height_without_chooser },
        m_check_box->checked());
}

void TPrintForm::PrepareView()
{
    // The look is applied even when the control has no view. Without one, no preview is copied and
    // no chooser is made, so Add and Remove do nothing.
    apply_dialog_look(*this, m_settings.bank_name);
    const grid::BandedTableView* control_view = m_control_adapter.view();
    if (!control_view)
        return;
    // The control's footer setting is read before the copy, because update_footer bases the
    // preview's footer on it.
    m_control_shows_footer = control_view->display_options().footer;
    m_preview->copy_from(m_control_adapter, PreviewGrid::Headers::as_in_control);
    update_footer();
    m_chooser = std::make_unique<ColumnChooser>(*m_available, *m_chosen, *m_preview->view());
    m_chooser->fill();
}

// Shows the preview footer only when the control shows one and some footer summary is a Sum, Min,
// Max or Average. A footer holding only other kinds, such as counts, is hidden.
void TPrintForm::update_footer()
{
    grid::BandedTableView* view = m_preview->view();
    if (!view)
        return;
    bool totals = false;
    const grid::DataView& rows = view->data_view();
    for (int i = 0; i < rows.footer_summary_count(); ++i) {
        const grid::SummaryKind kind = rows.footer_summary(i).kind;
        totals = totals || kind == grid::SummaryKind::Sum || kind == grid::SummaryKind::Min
            || kind == grid::SummaryKind::Max || kind == grid::SummaryKind::Average;
    }
    grid::ViewDisplayOptions display = view->display_options();
    display.footer = m_control_shows_footer && totals;
    view->set_display_options(display);
}

// Does nothing before PrepareView has made a chooser; after each change to the chosen columns the
// footer is checked again.
void TPrintForm::ImageAddClick()
{
    if (!m_chooser)
        return;
    m_chooser->add();
    update_footer();
}

void TPrintForm::ImageRemoveClick()
{
    if (!m_chooser)
        return;
    m_chooser->remove();
    update_footer();
}

void TPrintForm::ImagePreviewClick()
{
    run_job(PrintTarget::preview);
}

void TPrintForm::ImagePrintClick()
{
    run_job(PrintTarget::printer);
}

void TPrintForm::ImageCloseClick()
{
    set_modal_result(ui::mrCancel);
    close();
}

PrintJobSettings TPrintForm::job_settings() const
{
    // Starts from a copy of the stored settings and overlays the current title, the font size text
    // as typed, the cross-tab choice and the adapter's first sequence number.
    PrintJobSettings settings = m_settings;
    settings.page_title = m_title_edit->text();
    settings.font_size = m_font_size_edit->text();
    settings.cross_tab = m_down_then_across->checked();
    settings.base_seq = m_control_adapter.settings().first_sequence_number;
    return settings;
}

void TPrintForm::run_job(PrintTarget target)
{
    run_print_job(m_preview->grid(), job_settings(), target, this, m_report_factory);
}

void show_print_form(TTavloAdapter& adapter, ui::Form* owner, const PrintJobSettings& settings,
    int print_font_size, const std::string& condition_time)
{
    // Hidden columns are marked on the adapter before the form copies the control's grid.
    adapter.mark_hidden_columns();
    TPrintForm form(owner, adapter);
    // The settings are filled before PrepareView, which reads bank_name. The page title is
    // replaced by the grid's name and bank_name by the adapter's profile name.
    form.settings() = settings;
    form.settings().page_title = adapter.settings().grid_name;
    form.settings().bank_name = adapter.settings().profile_name;
    form.PrepareView();
    // Set after PrepareView but before show_modal, so FormShow reads this size when it fills the
    // font-size edit.
    form.set_print_font_size(print_font_size);
    form.set_condition_time(condition_time);
    form.show_modal();
}

} // namespace tavlo::gerlo
