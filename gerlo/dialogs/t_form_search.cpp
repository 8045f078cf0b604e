/*
 * Builds a search dialog with a coloured banner, a title picture and three panels in the same
 * rectangle, of which ShowSearchPanel shows one. create_controls makes the controls and wires
 * their handlers; FormCreate then loads pictures under the application's error guard and applies
 * language texts, fonts and button positions. A search click or an Enter key stores the answer in
 * the first and second values and sets mrOk, while the close pictures set mrCancel.
 * ApplyProfileLook changes the title picture, banner colour and label colours from a profile
 * looked up by name.
 */
#include "gerlo/dialogs/t_form_search.h"

#include "gerlo/common/language.h"
#include "gerlo/common/picture_button.h"
#include "gerlo/common/resource_picture.h"
#include "gerlo/dialogs/normalize_date_text.h"
#include "gerlo/dialogs/search_profile_look.h"
#include "platform/base/format_settings.h"
#include "platform/system/resource_id.h"
#include "platform/ui/application.h"
#include "platform/ui/color.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/key.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture.h"
#include "platform/ui/radio_button.h"

namespace tavlo::gerlo {

namespace {

// The panels fill the client area below the banner, 381 × 150 pixels.
constexpr int dialog_width = 381;
constexpr int dialog_height = 190;
constexpr int banner_height = 40;
constexpr int HANGEUL_CHARSET = 129;

// Starts at zero size and transparent; the banner call below turns both off and gives it real
// bounds.
ui::Label& add_label(ui::Control& parent, const char* name, int left, int top)
{
    ui::Label& label = parent.add<ui::Label>();
    label.set_name(name);
    label.set_bounds(left, top, 0, 0);
    label.set_transparent(true);
    return label;
}

ui::Edit& add_edit(ui::Control& parent, const char* name, int left, int top, int width)
{
    ui::Edit& edit = parent.add<ui::Edit>();
    edit.set_name(name);
    edit.set_bounds(left, top, width, 20);
    return edit;
}

// Gives clickable pictures a hand cursor; the title picture sets its cursor back to standard.
ui::Image& add_picture(ui::Control& parent, const char* name, int left, int top, int width, int height)
{
    ui::Image& image = parent.add<ui::Image>();
    image.set_name(name);
    image.set_bounds(left, top, width, height);
    image.set_cursor(ui::Cursor::hand);
    return image;
}

// All three panels get the same rectangle below the banner, so only their visibility decides which
// one the user sees.
ui::Panel& add_panel(ui::Form& form, const char* name)
{
    ui::Panel& panel = form.add<ui::Panel>();
    panel.set_name(name);
    panel.set_bounds(0, banner_height, dialog_width, dialog_height - banner_height);
    panel.set_bevel_outer(ui::Bevel::none);
    panel.set_caption("");
    panel.set_parent_color(true);
    return panel;
}

} // namespace

// create_controls must run before FormCreate, which loads pictures into and relabels the controls
// it makes.
TFormSearch::TFormSearch(ui::Form* owner)
{
    set_owner(owner);
    set_name("FormSearch");
    set_border_style(ui::BorderStyle::dialog);
    set_position(ui::FormPosition::desktop_center);
    set_client_size(dialog_width, dialog_height);
    set_color(ui::clWindow);
    font().set_charset(HANGEUL_CHARSET);
    font().set_name("굴림");
    font().set_height(-12);
    create_controls();
    FormCreate();
}

TFormSearch::~TFormSearch() = default;

void TFormSearch::create_controls()
{
    ui::Label& banner = add_label(*this, "Label9", 0, 0);
    // Auto size is turned off before the bounds are set, so the banner keeps its full width and
    // height.
    banner.set_auto_size(false);
    banner.set_bounds(0, 0, dialog_width, banner_height);
    banner.set_transparent(false);
    banner.set_parent_color(false);
    banner.set_color(ui::rgb_colour(0, 170, 189));
    banner.set_caption("");
    m_banner = &banner;
    m_top_image = &add_picture(*this, "FTopImage", 8, 6, 384, 34);
    m_top_image->set_stretch(true);
    m_top_image->set_cursor(ui::Cursor::standard);

    m_word = &add_panel(*this, "FSearchStr");
    // Index 0 is the word panel, 1 the True/False panel and 2 the range panel, matching the Panel
    // enum; the search and close arrays follow the same order.
    m_captions[0] = &add_label(*m_word, "Label1", 24, 16);
    m_instructions[0] = &add_label(*m_word, "Label2", 24, 40);
    m_edit_word = &add_edit(*m_word, "EditSch", 24, 56, 241);
    m_search_buttons[0] = &add_picture(*m_word, "ButtonSearch", 298, 54, 70, 25);
    m_close_buttons[0] = &add_picture(*m_word, "ButtonClose", 298, 118, 51, 18);

    m_bool = &add_panel(*this, "FSearchBool");
    m_captions[1] = &add_label(*m_bool, "Label4", 24, 16);
    m_instructions[1] = &add_label(*m_bool, "Label3", 24, 40);
    m_true = &m_bool->add<ui::RadioButton>();
    m_true->set_name("RadioButtonTrue");
    m_true->set_bounds(69, 56, 100, 17);
    m_true->set_caption("True");
    // Checked from the start, so a True/False search without any click answers "True".
    m_true->set_checked(true);
    m_false = &m_bool->add<ui::RadioButton>();
    m_false->set_name("RadioButtonFalse");
    m_false->set_bounds(181, 56, 100, 17);
    m_false->set_caption("False");
    m_search_buttons[1] = &add_picture(*m_bool, "ButtonSearch2", 312, 54, 53, 25);
    m_close_buttons[1] = &add_picture(*m_bool, "Image2", 325, 118, 40, 18);

    m_range = &add_panel(*this, "FBetweenSearch");
    m_captions[2] = &add_label(*m_range, "Label5", 24, 16);
    m_instructions[2] = &add_label(*m_range, "Label6", 24, 40);
    m_edit_left = &add_edit(*m_range, "EditLeft", 24, 56, 105);
    m_from = &add_label(*m_range, "Label7", 136, 60);
    m_edit_right = &add_edit(*m_range, "EditRight", 168, 56, 105);
    m_to = &add_label(*m_range, "Label8", 280, 60);
    m_search_buttons[2] = &add_picture(*m_range, "Image4", 312, 54, 53, 25);
    m_close_buttons[2] = &add_picture(*m_range, "Image3", 325, 118, 40, 18);

    m_search_buttons[0]->on_click = [this](ui::Control&) { ButtonSearchClick(); };
    m_search_buttons[1]->on_click = [this](ui::Control&) { ButtonSearch2Click(); };
    m_search_buttons[2]->on_click = [this](ui::Control&) { Image4Click(); };
    // All three close pictures share one cancel handler.
    for (ui::Image* close : m_close_buttons)
        close->on_click = [this](ui::Control&) { ButtonCloseClick(); };
    for (ui::Image* search : m_search_buttons)
        bind_picture_button(*search, "SEARCH");
    m_edit_word->on_key_down
        = [this](ui::Control&, std::uint16_t& key, ui::ShiftState) { EditSchKeyDown(key); };
    m_edit_left->on_key_down
        = [this](ui::Control&, std::uint16_t& key, ui::ShiftState) { EditLeftKeyDown(key); };
    m_edit_right->on_key_down
        = [this](ui::Control&, std::uint16_t& key, ui::ShiftState) { EditRightKeyDown(key); };
    // The word panel is shown first, until the opener chooses another.
    ShowSearchPanel(word_panel);
}

void TFormSearch::FormCreate()
{
    // A missing picture is reported like any error of the window's making;
    // the texts and fonts still follow, so the window stays usable.
    ui::Application::instance().guard([&] { load_pictures(); });
    apply_texts_and_fonts();
}

// Loads the title and then each search and close picture in order; a throw ends the loads that
// remain, and FormCreate's guard reports it.
void TFormSearch::load_pictures()
{
    ui::Picture title;
    LoadResourcePicture(
        title, picture_resource_name("LABEL_SEARCH"), sys::ResourceId(sys::rt_rcdata), PNG_PICTURE_KIND);
    m_top_image->set_picture(std::move(title));
    for (ui::Image* search : m_search_buttons)
        load_button_picture(*search, "SEARCH");
    for (ui::Image* close : m_close_buttons)
        load_button_picture(*close, "CLOSE_SM");
}

void TFormSearch::apply_texts_and_fonts()
{
    const bool english = english_flag();
    // English and Korean texts differ in width, so every search picture moves to 298 or 312 and
    // every close picture to 314 or 325. This overrides the lefts given at creation.
    const int search_left = english ? 298 : 312;
    const int close_left = english ? 314 : 325;
    for (ui::Image* search : m_search_buttons)
        search->set_left(search_left);
    for (ui::Image* close : m_close_buttons)
        close->set_left(close_left);
    // Sets a default caption for all three panels; the opener can set the real column name
    // afterwards.
    set_column_caption(english ? "Column Name" : "컬럼명");
    for (ui::Label* instruction : m_instructions)
        instruction->set_caption(
            english ? "Please type in words for search" : "검색할 값을 입력해 주십시오.");
    m_from->set_caption(english ? "From" : "부터");
    m_to->set_caption(english ? "To" : "까지");
    set_caption(english ? "Search" : "검색");

    const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
    ApplyLanguageFont(&font(), code);
    for (ui::Label* label : { m_captions[0], m_captions[1], m_captions[2], m_instructions[0],
             m_instructions[1], m_instructions[2], m_from, m_to })
        ApplyLanguageFont(&label->font(), code);
    // The list names ui::Control* because it mixes edits and radio buttons.
    for (ui::Control* control :
        std::initializer_list<ui::Control*> { m_edit_word, m_edit_left, m_edit_right, m_true, m_false })
        ApplyLanguageFont(&control->font(), code);
}

void TFormSearch::set_column_caption(const std::string& caption)
{
    for (ui::Label* label : m_captions)
        label->set_caption(caption);
}

void TFormSearch::ShowSearchPanel(int kind)
{
    // Exactly one panel is visible. Any kind other than 1 or 2, including a negative one, shows
    // the word panel. Focus goes to that panel's first input.
    m_word->set_visible(kind != bool_panel && kind != range_panel);
    m_bool->set_visible(kind == bool_panel);
    m_range->set_visible(kind == range_panel);
    if (kind == bool_panel)
        focus_control(m_true);
    else if (kind == range_panel)
        focus_control(m_edit_left);
    else
        focus_control(m_edit_word);
}

void TFormSearch::ApplyProfileLook()
{
    // A profile without a look leaves the window as built.
    const SearchProfileLook* look = FindSearchProfileLook(m_profile_name);
    if (!look)
        return;
    switch (look->title) {
    // Drawn at the picture's own size when a picture loaded; if none did, the bounds stay as they
    // were.
    case TitlePlacement::natural: {
        m_top_image->set_stretch(false);
        const ui::Picture& picture = m_top_image->picture();
        if (!picture.empty())
            m_top_image->set_bounds(
                m_top_image->left(), m_top_image->top(), picture.width(), picture.height());
        break;
    }
    case TitlePlacement::banner:
        // Covers the whole banner at the window's top-left corner.
        m_top_image->set_stretch(true);
        m_top_image->set_bounds(0, 0, m_banner->width(), banner_height);
        break;
    case TitlePlacement::placed:
        m_top_image->set_stretch(true);
        m_top_image->set_bounds(
            look->title_rect.left, look->title_rect.top, look->title_rect.width(), look->title_rect.height());
        break;
    }
    if (look->white_banner)
        m_banner->set_color(ui::clWhite);
    // The label colour comes from the profile and is applied to every caption, instruction and
    // range label.
    for (ui::Label* label : { m_captions[0], m_captions[1], m_captions[2], m_instructions[0],
             m_instructions[1], m_instructions[2], m_from, m_to })
        label->font().set_color(look->label_color);
}

void TFormSearch::ButtonSearchClick()
{
    const std::string word = m_edit_word->text();
    // An empty word sets no modal result, so the dialog stays open.
    if (word.empty())
        return;
    m_first_value = word;
    set_modal_result(ui::mrOk);
}

void TFormSearch::ButtonSearch2Click()
{
    // Stores the choice as the text "True" or "False" and always closes with mrOk.
    m_first_value = m_true->checked() ? "True" : "False";
    set_modal_result(ui::mrOk);
}

void TFormSearch::Image4Click()
{
    // Both range texts are taken as typed and may be empty. Only a value kind of "Date" passes
    // them through NormalizeDateText with the current date separator.
    m_first_value = m_edit_left->text();
    m_second_value = m_edit_right->text();
    if (m_value_kind == "Date") {
        const char separator = base::format_settings().date_separator;
        m_first_value = NormalizeDateText(m_first_value, separator);
        m_second_value = NormalizeDateText(m_second_value, separator);
    }
    set_modal_result(ui::mrOk);
}

void TFormSearch::ButtonCloseClick()
{
    // Cancel leaves both values as they were.
    set_modal_result(ui::mrCancel);
}

void TFormSearch::EditSchKeyDown(std::uint16_t key)
{
    // Enter in the word edit is the same as clicking its search picture, empty-word check
    // included.
    if (key == ui::vk::enter)
        ButtonSearchClick();
}

void TFormSearch::EditLeftKeyDown(std::uint16_t key)
{
    // Enter in the left edit moves focus to the right edit, but only once the left edit holds
    // text.
    if (key == ui::vk::enter && !m_edit_left->text().empty())
        focus_control(m_edit_right);
}

void TFormSearch::EditRightKeyDown(std::uint16_t key)
{
    // Enter in the right edit submits the range, as the range search picture does.
    if (key == ui::vk::enter)
        Image4Click();
}

} // namespace tavlo::gerlo
