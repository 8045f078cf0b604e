/*
 * Builds a modal page settings dialog over a PageSetup held by reference and moves values between
 * that page and the controls. The fields show centimetres while the page keeps millimetres, so
 * loading divides by 10 and storing multiplies by 10. execute calls load_page before showing the
 * dialog. A paper or orientation choice runs size_changed to refresh the size fields. OK runs
 * store_page, which checks everything on a copy and assigns the page only at its last step, while
 * the m_updating flag holds size_changed off during loading.
 */
#include "karvo/preview/t_print_settings_form.h"

#include <cmath>
#include <stdexcept>

#include "karvo/preview/settings_number.h"
#include "platform/report/printer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_button.h"

namespace tavlo::karvo {

namespace {

using report::Orientation;
using report::PaperSize;
using report::Printer;

// A sheet with a few lines of text, as the orientation buttons show it.
ui::Picture sheet_picture(int width, int height)
{
    // Fuchsia fills the background so that make_transparent can remove it later, leaving only the
    // shadow and the sheet visible.
    ui::Picture picture(width, height, ui::clFuchsia);
    {
        // The canvas lives in its own scope, so it is gone before the picture is made transparent
        // and returned.
        ui::Canvas canvas(picture);
        // The grey shadow is the sheet's rectangle shifted 2 pixels right and down; the white
        // sheet drawn next covers all of it except the right and bottom edges.
        canvas.fill_rect({ 2, 2, width, height }, ui::rgb_colour(128, 128, 128));
        canvas.fill_rect({ 0, 0, width - 2, height - 2 }, ui::clWhite);
        canvas.frame_rect({ 0, 0, width - 2, height - 2 }, ui::clBlack);
        // Text lines come every 5 pixels from y = 6 while y < height - 8. A 34 by 44 picture gets
        // six lines (6 to 31), and a 44 by 34 one gets four (6 to 21).
        for (int y = 6; y < height - 8; y += 5)
            canvas.line(5, y, width - 8, y, ui::rgb_colour(0, 60, 116));
    }
    picture.make_transparent(ui::clFuchsia);
    return picture;
}

ui::Label& add_label(ui::Form& form, const char* name, const char* text, int left, int top)
{
    auto& label = form.add<ui::Label>();
    label.set_name(name);
    label.set_caption(text);
    // With auto size on, the 60 by 14 bounds only fix the position; the width and height follow
    // the caption.
    label.set_auto_size(true);
    label.set_bounds(left, top, 60, 14);
    return label;
}

ui::Edit& add_edit(ui::Form& form, const char* name, int left, int top)
{
    auto& edit = form.add<ui::Edit>();
    edit.set_name(name);
    edit.set_bounds(left, top, 50, 21);
    // Each edit gets a "cm" label named after it with "Unit" appended, placed 4 pixels past the
    // 50-pixel-wide edit.
    add_label(form, (std::string(name) + "Unit").c_str(), "cm", left + 54, top + 4);
    return edit;
}

} // namespace

TPrintSettingsForm::TPrintSettingsForm(report::PageSetup& page)
    : m_page(page)
{
    set_name("PrintSettingsForm");
    set_caption("Settings");
    set_font(ui::Font("굴림", 9));
    set_border_style(ui::BorderStyle::dialog);
    set_position(ui::FormPosition::screen_center);
    set_client_size(350, 250);

    add_label(*this, "SizeL", "Size   ", 12, 16);
    m_size = &add<ui::ComboBox>();
    m_size->set_name("SizeCB");
    m_size->set_style(ui::ComboStyle::drop_down_list);
    m_size->set_bounds(90, 12, 200, 21);
    // load_page selects by the index that Printer::paper_index returns, so it relies on this list
    // following the paper_names order.
    for (const std::string& name : Printer::paper_names())
        m_size->add_item(name);

    add_label(*this, "WidthL", "Width", 90, 46);
    // The size and margin edits are not kept as members; load_page, size_changed and store_page
    // reach them by name through edit().
    add_edit(*this, "WidthE", 135, 42);
    add_label(*this, "HeightL", "Height", 215, 46);
    add_edit(*this, "HeightE", 260, 42);

    add_label(*this, "OrientationL", "Orientation   ", 12, 84);
    m_portrait = &add<ui::RadioButton>();
    m_portrait->set_name("PortraitRB");
    m_portrait->set_caption("Portrait");
    m_portrait->set_bounds(90, 78, 100, 20);
    // Portrait starts checked, so the dialog has a definite orientation even before load_page
    // runs.
    m_portrait->set_checked(true);
    m_landscape = &add<ui::RadioButton>();
    m_landscape->set_name("LandscapeRB");
    m_landscape->set_caption("Landscape");
    m_landscape->set_bounds(90, 100, 100, 20);
    // Both sheet pictures share the same bounds; show_orientation_picture makes exactly one of
    // them visible.
    m_portrait_picture = &add<ui::Image>();
    m_portrait_picture->set_name("PortraitImage");
    m_portrait_picture->set_bounds(215, 76, 46, 46);
    m_portrait_picture->set_center(true);
    m_portrait_picture->set_picture(sheet_picture(34, 44));
    m_landscape_picture = &add<ui::Image>();
    m_landscape_picture->set_name("LandscapeImage");
    m_landscape_picture->set_bounds(215, 76, 46, 46);
    m_landscape_picture->set_center(true);
    m_landscape_picture->set_picture(sheet_picture(44, 34));

    add_label(*this, "MarginsL", "Margins   ", 12, 144);
    add_label(*this, "MarginLeftL", "Left", 90, 144);
    add_edit(*this, "MarginLeftE", 135, 140);
    add_label(*this, "MarginTopL", "Top", 215, 144);
    add_edit(*this, "MarginTopE", 260, 140);
    add_label(*this, "MarginRightL", "Right", 90, 174);
    add_edit(*this, "MarginRightE", 135, 170);
    add_label(*this, "MarginBottomL", "Bottom", 215, 174);
    add_edit(*this, "MarginBottomE", 260, 170);

    auto& ok = add<ui::Button>();
    ok.set_name("OKB");
    ok.set_caption("OK");
    ok.set_default(true);
    ok.set_bounds(180, 214, 75, 25);
    // The result is given only when every field reads, so a bad number keeps
    // the dialog open with the page untouched.
    ok.on_click = [this](ui::Control&) {
        store_page();
        set_modal_result(ui::mrOk);
    };
    auto& cancel = add<ui::Button>();
    cancel.set_name("CancelB");
    cancel.set_caption("Cancel");
    cancel.set_cancel(true);
    // Cancel carries its own modal result, so it closes the dialog without calling store_page and
    // the page stays as it was.
    cancel.set_modal_result(ui::mrCancel);
    cancel.set_bounds(262, 214, 75, 25);

    // Choosing a paper and clicking either orientation button all go through size_changed, which
    // also swaps the sheet picture.
    m_size->on_select = [this](ui::Control&) { size_changed(); };
    m_portrait->on_click = [this](ui::Control&) { size_changed(); };
    m_landscape->on_click = [this](ui::Control&) { size_changed(); };
    show_orientation_picture();
}

TPrintSettingsForm::~TPrintSettingsForm() = default;

// Looks a field up by control name; a name with no Edit behind it throws std::logic_error instead
// of returning null.
ui::Edit& TPrintSettingsForm::edit(std::string_view name) const
{
    auto* found = find_as<ui::Edit>(name);
    if (!found)
        throw std::logic_error("the settings dialog has no field " + std::string(name));
    return *found;
}

Orientation TPrintSettingsForm::orientation() const
{
    // Anything other than a checked landscape button counts as portrait.
    return m_landscape->checked() ? Orientation::landscape : Orientation::portrait;
}

void TPrintSettingsForm::show_orientation_picture()
{
    const bool landscape = orientation() == Orientation::landscape;
    m_portrait_picture->set_visible(!landscape);
    m_landscape_picture->set_visible(landscape);
}

void TPrintSettingsForm::load_page()
{
    // While this flag is set, any size_changed call returns at once, so the assignments below
    // cannot recompute the sizes partway through loading.
    m_updating = true;
    const auto index = Printer::paper_index(m_page.paper_size);
    // A paper size missing from the printer's list selects the custom entry, keeping the page's
    // own width and height in the fields.
    m_size->set_item_index(static_cast<int>(index ? *index : *Printer::paper_index(PaperSize::custom)));
    // Millimetres become centimetres here: a 210 mm width appears as 21.
    edit("WidthE").set_text(format_settings_number(m_page.width_mm / 10));
    edit("HeightE").set_text(format_settings_number(m_page.height_mm / 10));
    if (m_page.orientation == Orientation::landscape)
        m_landscape->set_checked(true);
    else
        m_portrait->set_checked(true);
    edit("MarginLeftE").set_text(format_settings_number(m_page.left_mm / 10));
    edit("MarginRightE").set_text(format_settings_number(m_page.right_mm / 10));
    edit("MarginTopE").set_text(format_settings_number(m_page.top_mm / 10));
    edit("MarginBottomE").set_text(format_settings_number(m_page.bottom_mm / 10));
    // The picture is refreshed here because size_changed is held off by the flag.
    show_orientation_picture();
    m_updating = false;
}

void TPrintSettingsForm::size_changed()
{
    if (m_updating)
        return;
    m_updating = true;
    // Done clears m_updating on every way out, including an exception thrown by
    // read_settings_number for a bad field.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done { m_updating };
    show_orientation_picture();
    // A paper name the printer does not know counts as custom.
    const int number = Printer::paper_number(m_size->text()).value_or(PaperSize::custom);
    const Orientation turn = orientation();
    // A listed paper brings its own size; only a custom one reads the fields.
    report::ViewParameters view;
    if (number == PaperSize::custom) {
        const double w = read_settings_number(edit("WidthE").text());
        const double h = read_settings_number(edit("HeightE").text());
        // For a custom paper, the typed centimetres go in as millimetres, so 21 becomes 210; the
        // view then gives back the paper size for the chosen orientation.
        view = Printer::view_parameters(number, turn, h * 10, w * 10);
    } else {
        view = Printer::view_parameters(number, turn, 0, 0);
    }
    // Both cases rewrite the fields from the view, so a listed paper replaces whatever size was
    // typed.
    edit("WidthE").set_text(format_settings_number(view.paper_width_mm / 10));
    edit("HeightE").set_text(format_settings_number(view.paper_height_mm / 10));
}

void TPrintSettingsForm::store_page()
{
    // Works on a copy: every throw below leaves m_page as it was, and only the last line writes
    // it.
    report::PageSetup page = m_page;
    page.orientation = orientation();
    page.width_mm = read_settings_number(edit("WidthE").text()) * 10;
    page.height_mm = read_settings_number(edit("HeightE").text()) * 10;
    page.paper_size = Printer::paper_number(m_size->text()).value_or(PaperSize::custom);
    page.left_mm = read_settings_number(edit("MarginLeftE").text()) * 10;
    page.right_mm = read_settings_number(edit("MarginRightE").text()) * 10;
    page.top_mm = read_settings_number(edit("MarginTopE").text()) * 10;
    page.bottom_mm = read_settings_number(edit("MarginBottomE").text()) * 10;
    const auto check = [](double mm, double low, const char* what) {
        // Written as !(mm >= low) so that a NaN fails too. Widths must be at least 1 mm and
        // margins at least 0, and no value may exceed ReportPage::max_paper_mm.
        if (!(mm >= low) || mm > report::ReportPage::max_paper_mm)
            throw std::invalid_argument(std::string("The ") + what + " is out of range");
    };
    check(page.width_mm, 1, "paper width");
    check(page.height_mm, 1, "paper height");
    for (double margin : { page.left_mm, page.right_mm, page.top_mm, page.bottom_mm })
        check(margin, 0, "margin");
    // The margins must leave some paper: a 210 mm width with a 100 mm left margin and a 110 mm
    // right margin gives 210 >= 210 and throws.
    if (page.left_mm + page.right_mm >= page.width_mm || page.top_mm + page.bottom_mm >= page.height_mm)
        throw std::invalid_argument("The margins leave no room on the paper");
    if (page.paper_size != PaperSize::custom) {
        // A listed paper has its own size; a size typed over it is a size of
        // the user's own.
        const auto view = Printer::view_parameters(page.paper_size, page.orientation, 0, 0);
        // Within 0.05 mm, the typed size is taken as the listed one and snapped to its exact
        // millimetres, so 21 cm on a 210 mm paper stores exactly 210. Typing 21.5 cm gives 215,
        // which is more than 0.05 away, so the paper becomes custom.
        if (std::abs(view.paper_width_mm - page.width_mm) > 0.05
            || std::abs(view.paper_height_mm - page.height_mm) > 0.05)
            page.paper_size = PaperSize::custom;
        else {
            page.width_mm = view.paper_width_mm;
            page.height_mm = view.paper_height_mm;
        }
    }
    m_page = page;
}

bool TPrintSettingsForm::execute()
{
    load_page();
    // Returns true only for mrOk, which the OK handler sets after store_page has written the page.
    return show_modal() == ui::mrOk;
}

} // namespace tavlo::karvo
