#pragma once
// The search dialog: asks for what to look for in one column, on one of three
// panels (a word; True or False; a from/to range), and keeps the answer for
// its opener. It filters nothing itself.
//
// Use: construct (FormCreate runs), set the column caption, the profile
// name (ApplyProfileLook) and, for a range, the value kind; ShowSearchPanel;
// show modally; read first_value()/second_value() after mrOk; destroy.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace tavlo::ui {
class Edit;
class Image;
class Label;
class Panel;
class RadioButton;
}

namespace tavlo::gerlo {

class TFormSearch : public ui::Form {
public:
    enum Panel { word_panel = 0, bool_panel = 1, range_panel = 2 };

    // `owner` is the control's form (may be null).
    explicit TFormSearch(ui::Form* owner);
    ~TFormSearch() override;

    std::string modal_kind() const override { return "search"; }

    const std::string& first_value() const { return m_first_value; }
    const std::string& second_value() const { return m_second_value; }
    // "Date" or "Currency" before a range search; a date range is normalised.
    const std::string& value_kind() const { return m_value_kind; }
    void set_value_kind(std::string kind) { m_value_kind = std::move(kind); }
    const std::string& profile_name() const { return m_profile_name; }
    void set_profile_name(std::string name) { m_profile_name = std::move(name); }

    // The three column-caption labels.
    void set_column_caption(const std::string& caption);
    // 1 True/False, 2 range, anything else the word panel.
    void ShowSearchPanel(int kind);
    // The profile's banner, title picture and label colour (search_profile_look.h).
    void ApplyProfileLook();

private:
    void FormCreate();
    void create_controls();
    void load_pictures();
    void apply_texts_and_fonts();

    void ButtonSearchClick();
    void ButtonSearch2Click();
    void Image4Click();
    void ButtonCloseClick();
    void EditSchKeyDown(std::uint16_t key);
    void EditLeftKeyDown(std::uint16_t key);
    void EditRightKeyDown(std::uint16_t key);

    std::string m_first_value;
    std::string m_second_value;
    std::string m_value_kind;
    std::string m_profile_name;

    ui::Label* m_banner = nullptr; // Label9
    ui::Image* m_top_image = nullptr; // FTopImage
    ui::Panel* m_word = nullptr; // FSearchStr
    ui::Panel* m_bool = nullptr; // FSearchBool
    ui::Panel* m_range = nullptr; // FBetweenSearch
    ui::Label* m_captions[3] = {}; // Label1, Label4, Label5
    ui::Label* m_instructions[3] = {}; // Label2, Label3, Label6
    ui::Label* m_from = nullptr; // Label7
    ui::Label* m_to = nullptr; // Label8
    ui::Edit* m_edit_word = nullptr; // EditSch
    ui::Edit* m_edit_left = nullptr;
    ui::Edit* m_edit_right = nullptr;
    ui::RadioButton* m_true = nullptr;
    ui::RadioButton* m_false = nullptr;
    ui::Image* m_search_buttons[3] = {}; // ButtonSearch, ButtonSearch2, Image4
    ui::Image* m_close_buttons[3] = {}; // ButtonClose, Image2, Image3
};

} // namespace tavlo::gerlo
