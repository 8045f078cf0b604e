/*
 * Builds the save window and sets it up by language. The constructor sizes the window with the
 * chooser unfolded, builds the banner, top, body and bottom panels, wires the handlers, and runs
 * FormCreate through the application's guard. FormCreate sets fonts, places the buttons, loads
 * pictures and sets captions. PrepareView must run before the window is shown: it copies the
 * control's grid into the preview and builds the ColumnChooser that Add and Remove need. FormShow
 * restores the fold box from the control's settings and folds or unfolds the chooser to match.
 */
#include "gerlo/dialogs/t_save_form.h"

#include <exception>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/language.h"
#include "gerlo/common/picture_button.h"
#include "gerlo/dialogs/column_chooser.h"
#include "gerlo/dialogs/dialog_look.h"
#include "gerlo/dialogs/dialog_parts.h"
#include "gerlo/dialogs/preview_grid.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"

namespace tavlo::gerlo {

using namespace dialog_parts;

namespace {

// Client heights of the design's windows of 487 and 294 pixels.
constexpr int client_height_with_chooser = 460;
// Equals the full height minus the chooser: 460 - 193 = 267.
constexpr int client_height_without_chooser = 267;
constexpr int chooser_height = 193;
// Banner height plus top panel height: 49 + 32 = 81.
constexpr int top_of_body = 81;

// The picture buttons and their pictures' base names, in loading order.
struct PictureButton {
    const char* control;
    const char* base_name;
};
// Read by FormCreate's loading loop, so the order of this table is the order in which pictures are
// loaded after the Korean title.
constexpr PictureButton picture_buttons[] = {
    { "ImageSaveToExcel", "SAVETOEXCEL" },
    { "ImageSaveToText", "SAVETOTEXT" },
    { "ImageSaveToStandard", "SAVETOSTANDARD" },
    { "ImageClose", "CLOSE" },
    { "ImageAdd", "ADD" },
    { "ImageRemove", "REMOVE" },
};

} // namespace

TSaveForm::TSaveForm(ui::Form* owner, const TTavloAdapter& control_adapter)
    : m_control_adapter(control_adapter)
{
    // The window starts at the height with the chooser; FormShow's call to CheckBoxClick folds it
    // when the box is unchecked.
    set_up_dialog_window(*this, owner, "SaveToFileForm", form_width, client_height_with_chooser);
    create_controls();
    // The show handler is wired before FormCreate runs, so a creation that stops early still
    // leaves it in place.
    on_show = [this](ui::Form&) { FormShow(); };
    // A failing step in FormCreate is handed to the application's guard, so the constructor still
    // returns with the controls already built.
    ui::Application::instance().guard([this] { FormCreate(); });
}

TSaveForm::~TSaveForm() = default;

void TSaveForm::set_conditions(const std::string& left, const std::string& right)
{
    m_left_condition = left;
    m_right_condition = right;
}

void TSaveForm::create_controls()
{
    // The banner takes the top 49 pixels; the title picture sizes itself to whatever FormCreate
    // loads into it.
    m_banner = &add_panel(*this, "Label1", 0, 49, banner_colour);
    m_title = &m_banner->add<ui::Image>();
    m_title->set_name("Image1");
    m_title->set_auto_size(true);
    m_title->set_bounds(21, 9, 0, 0);

    // The top panel takes pixels 49 to 81, which ends exactly at top_of_body.
    m_top_panel = &add_panel(*this, "Top_Panel", 49, 32, ui::clWhite);
    add_bullet(*m_top_panel, "Image2");
    add_label(*m_top_panel, "Label2", 28, 8, caption_grey, true);
    m_check_box = &m_top_panel->add<ui::CheckBox>();
    m_check_box->set_name("CheckBox");
    m_check_box->set_bounds(87, 5, 17, 20);
    m_check_box->on_click = [this](ui::Control&) { CheckBoxClick(); };
    add_picture_button(*m_top_panel, "ImageSaveToExcel", "SAVETOEXCEL", 6, 103).on_click
        = [this](ui::Control&) { ImageSaveToExcelClick(); };
    add_picture_button(*m_top_panel, "ImageSaveToText", "SAVETOTEXT", 6, 97).on_click
        = [this](ui::Control&) { ImageSaveToTextClick(); };
    add_picture_button(*m_top_panel, "ImageSaveToStandard", "SAVETOSTANDARD", 6, 151).on_click
        = [this](ui::Control&) { ImageSaveToStandardClick(); };
    add_picture_button(*m_top_panel, "ImageClose", "CLOSE", 6, 59).on_click
        = [this](ui::Control&) { ImageCloseClick(); };

    m_body_panel = &add_panel(*this, "Body_Panel", top_of_body, chooser_height, ui::clWhite);
    add_frame(*m_body_panel, "Shape1", 13, 0, 715, 190, ui::rgb_colour(181, 178, 181));
    add_label(*m_body_panel, "Label5", 151, 11, caption_grey, false);
    // The design's second pair of headings carries the same texts.
    add_heading(*m_body_panel, "Label6", 149).hide();
    add_heading(*m_body_panel, "Label7", 409).hide();
    add_heading(*m_body_panel, "Label9", 149);
    add_heading(*m_body_panel, "Label8", 409);
    m_available = &m_body_panel->add<ui::ListBox>();
    m_available->set_name("ListPrintAvailableItem");
    m_available->set_bounds(149, 57, 181, 101);
    m_chosen = &m_body_panel->add<ui::ListBox>();
    m_chosen->set_name("ListPrintItems");
    m_chosen->set_bounds(409, 57, 181, 101);
    add_picture_button(*m_body_panel, "ImageAdd", "ADD", 63, 71).on_click
        = [this](ui::Control&) { ImageAddClick(); };
    add_picture_button(*m_body_panel, "ImageRemove", "REMOVE", 103, 71).on_click
        = [this](ui::Control&) { ImageRemoveClick(); };

    // The bottom panel starts at 81 + 193 = 274 and is 460 - 274 = 186 pixels high.
    m_bottom_panel = &add_panel(*this, "Bottom_Panel", top_of_body + chooser_height,
        client_height_with_chooser - top_of_body - chooser_height, ui::clWhite);
    add_bullet(*m_bottom_panel, "Image3");
    add_label(*m_bottom_panel, "Label3", 28, 8, caption_grey, true);
    add_frame(*m_bottom_panel, "Shape2", 13, 27, 717, 155, ui::rgb_colour(189, 182, 189));
    // The rectangle gives left, top, right and bottom: 14, 28, 729, 181, one pixel inside the
    // Shape2 frame.
    m_preview = std::make_unique<PreviewGrid>(*m_bottom_panel, ui::Rect { 14, 28, 14 + 715, 28 + 153 });
}

void TSaveForm::FormCreate()
{
    const bool english = english_flag();
    const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
    ApplyLanguageFont(&font(), code);
    ApplyLanguageFont(&m_available->font(), code);
    ApplyLanguageFont(&m_chosen->font(), code);
    ApplyLanguageFont(&m_preview->grid().font(), code);
    // A label that find does not return is skipped, so a missing label causes no error here.
    for (const char* name :
        { "Label1", "Label2", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9" })
        if (ui::Control* label = find(name))
            ApplyLanguageFont(&label->font(), code);

    // These lefts follow the order of the buttons array below, so index 2 always belongs to the
    // standard-format button.
    const int lefts_korean[] = { 312, 417, 534, 675 };
    const int lefts_english[] = { 318, 423, 522, 675 };
    const char* buttons[] = { "ImageSaveToExcel", "ImageSaveToText", "ImageSaveToStandard", "ImageClose" };
    for (int i = 0; i < 4; ++i)
        find(buttons[i])->set_left(english ? lefts_english[i] : lefts_korean[i]);
    find("ImageAdd")->set_left(english ? 335 : 344);
    find("ImageRemove")->set_left(english ? 335 : 344);

    // A picture the profile lacks stops the creation here (the error box
    // tells), leaving the texts below unset, as the design has it.
    if (!english)
        load_button_picture(*m_title, "LABEL_FILESAVECONTENT");
    // In English the title picture is loaded after the buttons, so a button picture that fails to
    // load also leaves the title empty.
    for (const PictureButton& button : picture_buttons)
        load_button_picture(*find_as<ui::Image>(button.control), button.base_name);
    if (english)
        load_button_picture(*m_title, "LABEL_FILESAVECONTENT");

    find("Label2")->set_caption(english ? "Setup Column" : "항목 설정");
    find("Label3")->set_caption(english ? "Applied Grid" : "적용된 그리드");
    find("Label5")->set_caption(english
            ? "Please select a column then click [Add]  button to move right for save."
            : "저장하시고자 하는 항목을 오른쪽으로 이동하세요.");
    for (const char* name : { "Label6", "Label9" })
        find(name)->set_caption(english ? "Column" : "저장 가능한 항목");
    for (const char* name : { "Label7", "Label8" })
        find(name)->set_caption(english ? "Column for Print" : "저장할 항목");
    set_caption(english ? "Setup Save" : "저장설정");
    // In English the box sits 20 pixels further right; FormShow then adds the profile's shift on
    // top of this left.
    m_check_box->set_left(english ? 87 + 20 : 87);
}

void TSaveForm::FormShow()
{
    m_check_box->set_left(m_check_box->left() + dialog_check_box_shift(m_profile_name, english_flag()));
    // The box starts from the control's itemset_view setting, and the direct call to CheckBoxClick
    // makes the window's height match it.
    m_check_box->set_checked(m_control_adapter.settings().itemset_view);
    CheckBoxClick();
}

void TSaveForm::CheckBoxClick()
{
    // The layout passes the body's top, the chooser height and both window heights, so folding
    // drops 193 pixels from 460 to 267.
    fold_chooser(*this, *m_body_panel, *m_bottom_panel,
        { top_of_body, chooser_height, client_height_with_chooser, client_height_without_chooser },
        m_check_box->checked());
}

void TSaveForm::PrepareView()
{
    // The look is applied even when the control has no view; in that case m_chooser stays null,
    // and Add and Remove do nothing.
    apply_dialog_look(*this, m_profile_name);
    if (!m_control_adapter.view())
        return;
    // Clearing the name means the dialog offers only what ProposeFileName sets for each save.
    m_save_dialog.file_name.clear();
    m_preview->copy_from(m_control_adapter);
    // The chooser works on the preview's view, so moving columns changes only the preview and what
    // is saved, never the control's grid.
    m_chooser = std::make_unique<ColumnChooser>(*m_available, *m_chosen, *m_preview->view());
    m_chooser->fill();
}

void TSaveForm::ImageAddClick()
{
    if (m_chooser)
        m_chooser->add();
}

void TSaveForm::ImageRemoveClick()
{
    if (m_chooser)
        m_chooser->remove();
}

void TSaveForm::ImageCloseClick()
{
    // Close reports Cancel, whatever was saved before.
    set_modal_result(ui::mrCancel);
    close();
}

} // namespace tavlo::gerlo
