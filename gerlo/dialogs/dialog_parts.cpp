/*
 * Builds the shared pieces of the save and print windows on a parent control. Each helper adds a
 * child and names it, so it can be found by name later, then sets its bounds and colours and
 * returns it for further setup. fold_chooser instead changes existing parts: it resizes the body,
 * moves the bottom panel and resizes the window together.
 */
#include "gerlo/dialogs/dialog_parts.h"

#include "gerlo/common/picture_button.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"

namespace tavlo::gerlo::dialog_parts {

namespace {

constexpr base::Colour heading_ink = base::rgb_colour(132, 117, 90);
constexpr base::Colour heading_fill = base::rgb_colour(239, 227, 214);

} // namespace

// The panel starts at x = 0 and spans form_width, with its outer bevel removed.
ui::Panel& add_panel(ui::Control& parent, const char* name, int top, int height, base::Colour color)
{
    auto& panel = parent.add<ui::Panel>();
    panel.set_name(name);
    panel.set_bevel_outer(ui::Bevel::none);
    panel.set_bounds(0, top, form_width, height);
    panel.set_color(color);
    return panel;
}

ui::Label& add_label(ui::Control& parent, const char* name, int left, int top, base::Colour ink, bool bold)
{
    auto& label = parent.add<ui::Label>();
    label.set_name(name);
    // The width and height of 0 are set aside by auto-size, which sizes the label to its text.
    label.set_bounds(left, top, 0, 0);
    label.set_auto_size(true);
    label.set_transparent(true);
    label.font().set_color(ink);
    if (bold)
        label.font().set_style(ui::fsBold);
    return label;
}

ui::Label& add_heading(ui::Control& parent, const char* name, int left)
{
    auto& label = parent.add<ui::Label>();
    label.set_name(name);
    // The fill spans the list below it, not just the text.
    label.set_auto_size(false);
    // Every heading sits at y = 39 and is 180 wide; only the left differs from list to list.
    label.set_bounds(left, 39, 180, 20);
    label.set_color(heading_fill);
    label.set_alignment(ui::HAlign::center);
    label.set_layout(ui::VAlign::center);
    label.font().set_color(heading_ink);
    label.font().set_style(ui::fsBold);
    return label;
}

ui::Shape& add_frame(
    ui::Control& parent, const char* name, int left, int top, int width, int height, base::Colour pen)
{
    auto& shape = parent.add<ui::Shape>();
    shape.set_name(name);
    shape.set_bounds(left, top, width, height);
    shape.set_pen({ pen, 1, ui::PenStyle::solid });
    // A clear brush leaves the frame's inside unpainted, so only the pen line is drawn.
    shape.set_brush({ ui::clWhite, ui::BrushStyle::clear });
    return shape;
}

void add_bullet(ui::Control& parent, const char* name)
{
    auto& bullet = parent.add<ui::Shape>();
    bullet.set_name(name);
    // The bullet is filled and outlined in the banner colour at a fixed spot near the section's
    // top left.
    bullet.set_bounds(15, 12, 7, 7);
    bullet.set_pen({ banner_colour, 1, ui::PenStyle::solid });
    bullet.set_brush({ banner_colour, ui::BrushStyle::solid });
}

ui::Image& add_picture_button(
    ui::Control& parent, const char* name, const char* base_name, int top, int width)
{
    auto& image = parent.add<ui::Image>();
    image.set_name(name);
    // The left is 0 here; the caller places the button by language.
    image.set_bounds(0, top, width, 25);
    image.set_cursor(ui::Cursor::hand);
    bind_picture_button(image, base_name);
    return image;
}

void set_up_dialog_window(ui::Form& form, ui::Form* owner, const char* name, int width, int height)
{
    form.set_owner(owner);
    form.set_name(name);
    form.set_border_style(ui::BorderStyle::dialog);
    form.set_position(ui::FormPosition::desktop_center);
    form.set_color(ui::clWhite);
    form.set_client_size(width, height);
}

void fold_chooser(ui::Form& form, ui::Panel& body, ui::Panel& bottom, const ChooserFold& fold, bool shown)
{
    // Example: body_top 100 and chooser_height 200 put the bottom panel at 300 when shown and at
    // 100 when folded, and the body is also made invisible.
    body.set_height(shown ? fold.chooser_height : 0);
    body.set_visible(shown);
    bottom.set_top(shown ? fold.body_top + fold.chooser_height : fold.body_top);
    form.set_client_height(shown ? fold.client_height_with_chooser : fold.client_height_without_chooser);
}

} // namespace tavlo::gerlo::dialog_parts
