/*
 * Implements the script-visible members of TavloUI and of its forms and controls as one table.
 * Each entry holds a name, a bit set of the control kinds it applies to, and optional getter,
 * setter and method callbacks that receive a UiMemberCall. find lowercases the name, looks it up
 * in a map built once from the table, and returns the entry only when its kinds overlap the kind
 * asked for, so names are case-insensitive and checked against the control. Argument helpers
 * convert script values and fail with COM automation errors such as DISP_E_TYPEMISMATCH and
 * E_INVALIDARG. Calls that can run the UI kit's message loop or its events go through call_ui, so
 * a form freed meanwhile is destroyed only afterwards.
 */
#include "hosts/script/ui_members.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "hosts/script/active_x_object.h"
#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/script_ui.h"
#include "hosts/script/window_site.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/menu_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/save_dialog.h"

namespace tavlo::script {

namespace {

// Sizes a script may give; beyond them a window would only exhaust memory.
constexpr int max_extent = 16384;
// Positions may be negative down to -max_position, as add_child and the Left and Top setters
// accept.
constexpr int max_position = 32767;

// Being [[noreturn]] lets helpers such as bool_value and parse_name end with this call and no
// return statement after it.
[[noreturn]] void mismatch(const std::string& what)
{
    throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: " + what);
}

[[noreturn]] void invalid(const std::string& what)
{
    throw AutomationError(E_INVALIDARG, "Invalid procedure call or argument: " + what);
}

bool present(UiMemberCall& call, duk_idx_t index)
{
    // Missing arguments and an explicit undefined both count as absent, so in f(1, undefined, 3)
    // the second argument takes its fallback.
    return index < duk_get_top(call.ctx) && !duk_is_undefined(call.ctx, index);
}

void require(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    if (!present(call, index))
        throw AutomationError(DISP_E_PARAMNOTOPTIONAL, "Argument not optional: " + what);
}

double number_value(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    require(call, index, what);
    duk_context* ctx = call.ctx;
    // Booleans convert as automation does, true to -1 and false to 0, so Visible = -1 and Visible
    // = true agree; NaN and the infinities are refused below.
    if (duk_is_boolean(ctx, index))
        return duk_get_boolean(ctx, index) ? -1 : 0;
    if (!duk_is_number(ctx, index))
        mismatch(what + " must be a number");
    const double value = duk_get_number(ctx, index);
    if (!std::isfinite(value))
        invalid(what + " must be a finite number");
    return value;
}

int int_value(UiMemberCall& call, duk_idx_t index, const std::string& what, int low, int high)
{
    // The value is truncated toward zero before the range check, so 3.9 gives 3 and -0.5 gives 0,
    // which passes even when low is 0.
    const double value = std::trunc(number_value(call, index, what));
    if (value < low || value > high)
        invalid(what + " must be between " + std::to_string(low) + " and " + std::to_string(high));
    return static_cast<int>(value);
}

int optional_int(
    UiMemberCall& call, duk_idx_t index, const std::string& what, int low, int high, int fallback)
{
    return present(call, index) ? int_value(call, index, what, low, high) : fallback;
}

bool bool_value(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    require(call, index, what);
    duk_context* ctx = call.ctx;
    if (duk_is_boolean(ctx, index))
        return duk_get_boolean(ctx, index) != 0;
    // Any non-zero number is true, including 0.5; strings and objects are refused.
    if (duk_is_number(ctx, index))
        return duk_get_number(ctx, index) != 0;
    mismatch(what + " must be true or false");
}

// Text from a string or a number (as scripts write captions); UTF-8.
std::string text_value(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    require(call, index, what);
    duk_context* ctx = call.ctx;
    // A number is converted by the engine on a copy, so the script's argument stays a number; 42
    // becomes "42". The text is ASCII, so it skips js_to_utf8.
    if (duk_is_number(ctx, index)) {
        duk_dup(ctx, index);
        std::string text = duk_to_string(ctx, -1);
        duk_pop(ctx);
        return text;
    }
    // Symbols are refused along with every value that is not a string.
    if (!duk_is_string(ctx, index) || duk_is_symbol(ctx, index))
        mismatch(what + " must be a text");
    duk_size_t length = 0;
    const char* text = duk_get_lstring(ctx, index, &length);
    return js_to_utf8(std::string_view(text, length));
}

std::string optional_text(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    return present(call, index) ? text_value(call, index, what) : std::string();
}

ui::Colour color_value(UiMemberCall& call, duk_idx_t index, const std::string& what)
{
    const double value = std::trunc(number_value(call, index, what));
    // The range check runs before the cast, so only values that fit in 32 bits reach the cast.
    if (value < 0 || value > 4294967295.0)
        invalid(what + " must be a colour value (0x00BBGGRR)");
    return static_cast<ui::Colour>(value);
}

void push_text(duk_context* ctx, const std::string& utf8)
{
    const std::string text = utf8_to_js(utf8);
    duk_push_lstring(ctx, text.data(), text.size());
}

// The control of the call as the kind the table promised.
template <class T> T& self(UiMemberCall& call)
{
    // find offers a member only for the kinds in its entry, so this error is raised only when an
    // entry's kinds and its callback disagree, not because of a script value.
    auto* control = dynamic_cast<T*>(call.control);
    if (control == nullptr)
        throw std::logic_error("a member was called on the wrong kind of control");
    return *control;
}

// --- names of enumerations as scripts write them

template <class E> struct Named {
    const char* name;
    E value;
};

template <class E, std::size_t N>
E parse_name(UiMemberCall& call, const Named<E> (&names)[N], const std::string& what)
{
    // Only setters call this, since it reads call.value. Matching is on lower-cased text, so
    // "Sizeable" finds sizeable, and a miss lists every accepted name in the error.
    const std::string text = text::lower_ascii(text_value(call, call.value, what));
    for (const auto& entry : names)
        if (text == entry.name)
            return entry.value;
    std::string list;
    for (const auto& entry : names)
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    invalid(what + " must be one of " + list);
}

template <class E, std::size_t N> void push_name(duk_context* ctx, const Named<E> (&names)[N], E value)
{
    // A value missing from the table is pushed as an empty string rather than raising an error.
    for (const auto& entry : names)
        if (entry.value == value) {
            duk_push_string(ctx, entry.name);
            return;
        }
    duk_push_string(ctx, "");
}

constexpr Named<ui::BorderStyle> border_names[] = {
    { "none", ui::BorderStyle::none },
    { "single", ui::BorderStyle::single },
    { "sizeable", ui::BorderStyle::sizeable },
    { "dialog", ui::BorderStyle::dialog },
    { "toolwindow", ui::BorderStyle::tool_window },
    { "sizetoolwin", ui::BorderStyle::size_tool_win },
};

constexpr Named<ui::Anchor> anchor_names[] = {
    { "left", ui::akLeft },
    { "top", ui::akTop },
    { "right", ui::akRight },
    { "bottom", ui::akBottom },
};

// "left,top,right" and the like: the edges a control keeps its distance to.
unsigned anchors_value(UiMemberCall& call)
{
    // For example, "Left, Top" is lowered to "left, top" and split at commas and spaces into left,
    // an empty word that is skipped, and top, giving akLeft | akTop. An empty text gives 0, no
    // anchors. start ends at size() + 1, which stops the loop.
    const std::string text = text::lower_ascii(text_value(call, call.value, "Anchors"));
    unsigned anchors = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(", ", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!word.empty()) {
            const auto* found = std::find_if(std::begin(anchor_names), std::end(anchor_names),
                [&](const Named<ui::Anchor>& entry) { return word == entry.name; });
            if (found == std::end(anchor_names))
                invalid("Anchors must list left, top, right and bottom (not \"" + word + "\")");
            anchors |= found->value;
        }
        start = end + 1;
    }
    return anchors;
}

void push_anchors(duk_context* ctx, unsigned anchors)
{
    // The names always come out in the order left, top, right, bottom, joined without spaces, so
    // the getter's text parses back to the same bits.
    std::string text;
    for (const auto& entry : anchor_names)
        if (anchors & entry.value)
            text += (text.empty() ? "" : ",") + std::string(entry.name);
    duk_push_string(ctx, text.c_str());
}

constexpr Named<ui::HAlign> alignment_names[] = {
    { "left", ui::HAlign::left },
    { "center", ui::HAlign::center },
    { "right", ui::HAlign::right },
};

constexpr Named<ui::Bevel> bevel_names[] = {
    { "none", ui::Bevel::none },
    { "lowered", ui::Bevel::lowered },
    { "raised", ui::Bevel::raised },
};

// --- shared pieces of members

const char* kind_name(const ui::Control& control)
{
    // Forms do not reach here from Kind, which reports their modal kind; a form or any unknown
    // kind falls to "control".
    switch (UiMembers::kind_of(control)) {
    case ukLabel:
        return "label";
    case ukEdit:
        return "edit";
    case ukButton:
        return "button";
    case ukListBox:
        return "list_box";
    case ukCheckBox:
        return "check_box";
    case ukImage:
        return "image";
    case ukPanel:
        return "panel";
    case ukSite:
        return "site";
    default:
        return "control";
    }
}

ui::Form& form_of(UiMemberCall& call)
{
    ui::Form* form = call.control->form();
    if (form == nullptr)
        throw AutomationError(E_UNEXPECTED, "The control is not on a form");
    return *form;
}

// Input goes only to a shown form that may take it now, as a person's would.
ui::Control& input_target(UiMemberCall& call, duk_idx_t index, const char* what)
{
    // The checks run in order: the form is shown, the control itself is showing, and no other
    // modal window holds the input. The last error names that window's caption, which is empty
    // when there is none.
    ui::Control& control = call.ui.control_at(index, what);
    ui::Form* form = control.form();
    if (form == nullptr || !form->visible())
        throw AutomationError(E_FAIL, "The form is not shown: show it before sending it input");
    if (!control.showing())
        throw AutomationError(E_FAIL, "The control is hidden and cannot take input");
    ui::Application& app = ui::Application::instance();
    if (!app.accepts_input(*form)) {
        const ui::Form* modal = app.modal_form();
        throw AutomationError(E_FAIL,
            "The form cannot take input while the modal window \""
                + (modal ? modal->caption() : std::string()) + "\" is open");
    }
    return control;
}

void focus_for_keys(ui::Control& control)
{
    // A form itself is never focused, and a control that already has the focus is left as it is;
    // only a failed set_focus raises an error.
    if (control.form() != &control && !control.focused() && !control.set_focus())
        throw AutomationError(E_FAIL, "The control cannot take the keyboard focus");
}

// Adds a child to a form or panel: (left, top, width, height[, extra]).
template <class T> T& add_child(UiMemberCall& call, int min_width = 0, int min_height = 0)
{
    // Left and Top are required, while Width and Height default to the kind's size, so
    // AddButton(8, 8) makes a 75 by 25 button at (8, 8). Each caller reads its own extra argument
    // at index 4.
    const int left = int_value(call, 0, "Left", -max_position, max_position);
    const int top = int_value(call, 1, "Top", -max_position, max_position);
    const int width = optional_int(call, 2, "Width", 0, max_extent, min_width);
    const int height = optional_int(call, 3, "Height", 0, max_extent, min_height);
    T& child = call.control->add<T>();
    child.set_bounds(left, top, width, height);
    return child;
}

duk_ret_t push_child(UiMemberCall& call, ui::Control& child)
{
    call.ui.push_wrapper(child);
    return 1;
}

void push_event(UiMemberCall& call, const char* event)
{
    call.ui.push_handler(*call.control, event);
}

void set_event(UiMemberCall& call, const char* event)
{
    call.ui.set_handler(*call.control, event, call.value);
}

// --- the table

const UiMember members[] = {
    // --- TavloUI
    { "Backend", ukGlobal,
        [](UiMemberCall& c) { duk_push_string(c.ctx, ui::Application::instance().backend().name()); },
        nullptr, nullptr },
    { "Headless", ukGlobal,
        [](UiMemberCall& c) { duk_push_boolean(c.ctx, ui::Application::instance().headless()); }, nullptr,
        nullptr },
    { "OutputDir", ukGlobal, [](UiMemberCall& c) { push_text(c.ctx, c.ui.output_path("")); }, nullptr,
        nullptr },
    // The addresses handed to the desktop so far (a link cell clicked), so
    // that a headless script can see what a person's click would open.
    { "OpenedUrls", ukGlobal,
        [](UiMemberCall& c) {
            // The array is filled index by index in the order the application recorded the
            // addresses; it is empty when none was opened.
            const std::vector<std::string>& urls = ui::Application::instance().opened_urls();
            const duk_idx_t list = duk_push_array(c.ctx);
            for (std::size_t i = 0; i < urls.size(); ++i) {
                push_text(c.ctx, urls[i]);
                duk_put_prop_index(c.ctx, list, static_cast<duk_uarridx_t>(i));
            }
        },
        nullptr, nullptr },
    { "ModalDriver", ukGlobal, [](UiMemberCall& c) { c.ui.push_modal_driver(); },
        [](UiMemberCall& c) { c.ui.set_modal_driver(c.value); }, nullptr },
    { "CreateForm", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // Every argument is optional, so CreateForm() gives an untitled form with a 400 by 300
            // client area; client sizes start at 1, while child sizes may be 0.
            const std::string caption = optional_text(c, 0, "Caption");
            const int width = optional_int(c, 1, "ClientWidth", 1, max_extent, 400);
            const int height = optional_int(c, 2, "ClientHeight", 1, max_extent, 300);
            c.ui.push_wrapper(c.ui.create_form(caption, width, height));
            return 1;
        } },
    { "Run", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // run blocks until every form of the script is hidden or a quit is requested, and
            // returns at once when headless.
            c.ui.run();
            return 0;
        } },
    { "ProcessMessages", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // pump(false) handles only the messages already waiting and does not block.
            c.ui.pump(false);
            return 0;
        } },
    { "MessageBox", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            const std::string text = text_value(c, 0, "Text");
            // Without a caption, the box shows the application's title.
            const std::string caption
                = present(c, 1) ? text_value(c, 1, "Caption") : ui::Application::instance().title();
            // The range check lets 2 and 3 through, and the branches below refuse them, so only 0,
            // 1 and 4 open a box.
            const int buttons = optional_int(c, 2, "Buttons", 0, 4, 0);
            ui::MessageButtons set = ui::MessageButtons::ok;
            if (buttons == 1)
                set = ui::MessageButtons::ok_cancel;
            else if (buttons == 4)
                set = ui::MessageButtons::yes_no;
            else if (buttons != 0)
                invalid("Buttons must be mbOK (0), mbOKCancel (1) or mbYesNo (4)");
            // The box runs a modal loop that passes through drive_modal and may call the script,
            // so it runs under call_ui; the script gets the numeric result, such as mrOk.
            const ui::ModalResult result = c.ui.call_ui([&] { return ui::message_box(text, caption, set); });
            duk_push_int(c.ctx, result);
            return 1;
        } },
    { "SaveDialog", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::SaveDialog dialog;
            // Each field is optional and stays empty when absent.
            dialog.file_name = optional_text(c, 0, "FileName");
            dialog.filter = optional_text(c, 1, "Filter");
            dialog.default_ext = optional_text(c, 2, "DefaultExt");
            dialog.initial_dir = optional_text(c, 3, "InitialDir");
            const bool chosen = c.ui.call_ui([&] { return dialog.execute(); });
            // A cancelled dialog gives an empty string, not the initial FileName.
            push_text(c.ctx, chosen ? dialog.file_name : std::string());
            return 1;
        } },
    { "Screenshot", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // A relative path is placed under output_path, and an existing file is overwritten.
            ui::Form& form = c.ui.form_at(0, "the form to take");
            const std::string path = c.ui.output_path(text_value(c, 1, "Path"));
            const std::vector<std::uint8_t> png = ui::Application::instance().screenshot(form);
            std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            // close() comes before the check, so a failed open, write or final flush all report
            // the error; on success the full path is returned.
            out.close();
            if (!out)
                throw AutomationError(E_FAIL, "Cannot write the screenshot to " + path);
            push_text(c.ctx, path);
            return 1;
        } },
    { "Click", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Control& target = input_target(c, 0, "the control to click");
            // X and Y are in the control's own coordinates and default to its centre, for example
            // (50, 12) on a 100 by 25 button.
            const int x = optional_int(c, 1, "X", -max_position, max_position, target.width() / 2);
            const int y = optional_int(c, 2, "Y", -max_position, max_position, target.height() / 2);
            // Button and Shift as the classic names number them: mbLeft 0,
            // mbRight 1, mbMiddle 2; ssShift 1, ssAlt 2, ssCtrl 4.
            const auto button = static_cast<ui::MouseButton>(optional_int(c, 3, "Button", 0, 2, 0));
            // Shift accepts any combination of the three flags, so 0 to 7.
            const int shift = optional_int(c, 4, "Shift", 0, ui::ssShift | ui::ssAlt | ui::ssCtrl, 0);
            c.ui.call_ui([&] {
                ui::InputSimulator::click_at(
                    target, ui::Point { x, y }, button, static_cast<ui::ShiftState>(shift));
            });
            return 0;
        } },
    { "DoubleClick", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Control& target = input_target(c, 0, "the control to double-click");
            const int x = optional_int(c, 1, "X", -max_position, max_position, target.width() / 2);
            const int y = optional_int(c, 2, "Y", -max_position, max_position, target.height() / 2);
            // A double click has no button or shift argument and takes the same default centre as
            // Click.
            c.ui.call_ui([&] { ui::InputSimulator::double_click_at(target, ui::Point { x, y }); });
            return 0;
        } },
    { "ClickItem", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            auto* list = dynamic_cast<ui::ListBox*>(&input_target(c, 0, "the list to click"));
            // The kind is checked after input_target, so a hidden list fails on being hidden
            // before it fails on being the wrong kind.
            if (list == nullptr)
                mismatch("ClickItem needs a list box");
            const int index = int_value(c, 1, "Index", 0, max_position);
            // The range 0 to max_position is checked first, then the actual count; on an empty
            // list every index is out of range.
            if (index >= list->count())
                throw AutomationError(DISP_E_BADINDEX,
                    "Subscript out of range: the list has " + std::to_string(list->count()) + " item(s)");
            c.ui.call_ui([&] { ui::InputSimulator::click_item(*list, index); });
            return 0;
        } },
    { "Type", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Control& target = input_target(c, 0, "the control to type into");
            const std::string text = text_value(c, 1, "Text");
            c.ui.call_ui([&] {
                // Focusing and typing both run inside call_ui, because typed text can fire the
                // control's events and reach back into the script.
                focus_for_keys(target);
                ui::InputSimulator::type(target, text);
            });
            return 0;
        } },
    { "PressKey", ukGlobal, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Control& target = input_target(c, 0, "the control to send the key to");
            // The key is a 16-bit code from 1 to 0xFFFF; 0 is refused.
            const int key = int_value(c, 1, "Key", 1, 0xFFFF);
            const int shift = optional_int(c, 2, "Shift", 0, ui::ssShift | ui::ssAlt | ui::ssCtrl, 0);
            c.ui.call_ui([&] {
                focus_for_keys(target);
                ui::InputSimulator::press_key(
                    target, static_cast<std::uint16_t>(key), static_cast<ui::ShiftState>(shift));
            });
            return 0;
        } },

    // --- every control and form
    { "Kind", ukControls,
        [](UiMemberCall& c) {
            // A form reports its modal kind, such as message_box, and every other control a fixed
            // name from kind_name.
            if (auto* form = dynamic_cast<ui::Form*>(c.control))
                push_text(c.ctx, form->modal_kind());
            else
                duk_push_string(c.ctx, kind_name(*c.control));
        },
        nullptr, nullptr },
    { "Name", ukControls, [](UiMemberCall& c) { push_text(c.ctx, c.control->name()); },
        [](UiMemberCall& c) { c.control->set_name(text_value(c, c.value, "Name")); }, nullptr },
    { "Left", ukControls, [](UiMemberCall& c) { duk_push_int(c.ctx, c.control->left()); },
        [](UiMemberCall& c) {
            // Setting Left or Top of a form switches it to the designed position, so the screen
            // centring set by create_form no longer moves it.
            if (auto* form = dynamic_cast<ui::Form*>(c.control))
                form->set_position(ui::FormPosition::designed);
            // The value is converted after the position mode changes, so an invalid Left still
            // leaves the form in designed mode.
            c.control->set_left(int_value(c, c.value, "Left", -max_position, max_position));
        },
        nullptr },
    { "Top", ukControls, [](UiMemberCall& c) { duk_push_int(c.ctx, c.control->top()); },
        [](UiMemberCall& c) {
            if (auto* form = dynamic_cast<ui::Form*>(c.control))
                form->set_position(ui::FormPosition::designed);
            c.control->set_top(int_value(c, c.value, "Top", -max_position, max_position));
        },
        nullptr },
    { "Width", ukControls, [](UiMemberCall& c) { duk_push_int(c.ctx, c.control->width()); },
        [](UiMemberCall& c) { c.control->set_width(int_value(c, c.value, "Width", 0, max_extent)); },
        nullptr },
    { "Height", ukControls, [](UiMemberCall& c) { duk_push_int(c.ctx, c.control->height()); },
        [](UiMemberCall& c) { c.control->set_height(int_value(c, c.value, "Height", 0, max_extent)); },
        nullptr },
    { "ScreenLeft", ukControls,
        [](UiMemberCall& c) {
            // A form is measured from its client area's origin, and a control from its own
            // top-left corner.
            auto* form = dynamic_cast<ui::Form*>(c.control);
            duk_push_int(c.ctx,
                form ? form->client_to_screen(ui::Point { 0, 0 }).x
                     : c.control->to_screen(ui::Point { 0, 0 }).x);
        },
        nullptr, nullptr },
    { "ScreenTop", ukControls,
        [](UiMemberCall& c) {
            auto* form = dynamic_cast<ui::Form*>(c.control);
            duk_push_int(c.ctx,
                form ? form->client_to_screen(ui::Point { 0, 0 }).y
                     : c.control->to_screen(ui::Point { 0, 0 }).y);
        },
        nullptr, nullptr },
    { "Visible", ukControls, [](UiMemberCall& c) { duk_push_boolean(c.ctx, c.control->visible()); },
        [](UiMemberCall& c) {
            const bool visible = bool_value(c, c.value, "Visible");
            // Showing a form can run UI kit code that calls back into the script, so this goes
            // through call_ui, as Show does.
            c.ui.call_ui([&] { c.control->set_visible(visible); });
        },
        nullptr },
    { "Enabled", ukControls, [](UiMemberCall& c) { duk_push_boolean(c.ctx, c.control->enabled()); },
        [](UiMemberCall& c) { c.control->set_enabled(bool_value(c, c.value, "Enabled")); }, nullptr },
    { "Caption", ukControls, [](UiMemberCall& c) { push_text(c.ctx, c.control->caption()); },
        [](UiMemberCall& c) { c.control->set_caption(text_value(c, c.value, "Caption")); }, nullptr },
    { "Text", ukControls,
        [](UiMemberCall& c) {
            // Each kind reports its own text: an edit its contents, a list its selected item or ""
            // when nothing is selected, a form its modal text, and anything else its caption.
            if (auto* edit = dynamic_cast<ui::Edit*>(c.control))
                push_text(c.ctx, edit->text());
            else if (auto* list = dynamic_cast<ui::ListBox*>(c.control))
                push_text(
                    c.ctx, list->item_index() >= 0 ? list->item_text(list->item_index()) : std::string());
            else if (auto* combo = dynamic_cast<ui::ComboBox*>(c.control))
                push_text(c.ctx, combo->text());
            else if (auto* form = dynamic_cast<ui::Form*>(c.control))
                push_text(c.ctx, form->modal_text());
            else
                push_text(c.ctx, c.control->caption());
        },
        [](UiMemberCall& c) {
            // The text is converted before the dispatch, so an invalid value changes nothing. A
            // list selects whatever index index_of finds for the text.
            const std::string text = text_value(c, c.value, "Text");
            if (auto* edit = dynamic_cast<ui::Edit*>(c.control))
                c.ui.call_ui([&] { edit->set_text(text); });
            else if (auto* list = dynamic_cast<ui::ListBox*>(c.control))
                list->set_item_index(list->index_of(text));
            else if (auto* combo = dynamic_cast<ui::ComboBox*>(c.control))
                // A list to choose from takes only one of its items.
                c.ui.call_ui([&] {
                    if (combo->style() == ui::ComboStyle::drop_down_list)
                        combo->set_item_index(combo->index_of(text));
                    else
                        combo->set_text(text);
                });
            else if (dynamic_cast<ui::Form*>(c.control) != nullptr)
                throw AutomationError(DISP_E_MEMBERNOTFOUND,
                    "The Text of a form is read-only (it is a box's message or a dialog's choice); set its "
                    "Caption");
            else
                c.control->set_caption(text);
        },
        nullptr },
    { "Color", ukControls, [](UiMemberCall& c) { duk_push_uint(c.ctx, c.control->color()); },
        [](UiMemberCall& c) { c.control->set_color(color_value(c, c.value, "Color")); }, nullptr },
    { "FontName", ukControls, [](UiMemberCall& c) { push_text(c.ctx, c.control->font().name()); },
        [](UiMemberCall& c) {
            const std::string name = text_value(c, c.value, "FontName");
            // An empty name is refused; other names go to the font unchecked.
            if (name.empty())
                invalid("FontName must not be empty");
            c.control->font().set_name(name);
        },
        nullptr },
    { "FontSize", ukControls, [](UiMemberCall& c) { duk_push_int(c.ctx, c.control->font().size()); },
        [](UiMemberCall& c) { c.control->font().set_size(int_value(c, c.value, "FontSize", 1, 400)); },
        nullptr },
    { "FontBold", ukControls, [](UiMemberCall& c) { duk_push_boolean(c.ctx, c.control->font().bold()); },
        [](UiMemberCall& c) {
            ui::Font& font = c.control->font();
            const bool bold = bool_value(c, c.value, "FontBold");
            // Only the bold bit changes, and any other style bits stay as they were.
            font.set_style(
                bold ? font.style() | ui::fsBold : font.style() & ~static_cast<unsigned>(ui::fsBold));
        },
        nullptr },
    { "FontColor", ukControls, [](UiMemberCall& c) { duk_push_uint(c.ctx, c.control->font().color()); },
        [](UiMemberCall& c) { c.control->font().set_color(color_value(c, c.value, "FontColor")); }, nullptr },
    { "Form", ukControls, [](UiMemberCall& c) { c.ui.push_wrapper(form_of(c)); }, nullptr, nullptr },
    { "Focused", ukControls, [](UiMemberCall& c) { duk_push_boolean(c.ctx, c.control->focused()); }, nullptr,
        nullptr },
    { "SetFocus", ukControls, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // The SetFocus method fails with the same error as Type when the control cannot take
            // the focus.
            c.ui.call_ui([&] { focus_for_keys(*c.control); });
            return 0;
        } },
    { "OnClick", ukControls, [](UiMemberCall& c) { push_event(c, "OnClick"); },
        [](UiMemberCall& c) { set_event(c, "OnClick"); }, nullptr },
    { "OnDblClick", ukControls, [](UiMemberCall& c) { push_event(c, "OnDblClick"); },
        [](UiMemberCall& c) { set_event(c, "OnDblClick"); }, nullptr },

    // --- forms
    { "Anchors", ukControls, [](UiMemberCall& c) { push_anchors(c.ctx, c.control->anchors()); },
        [](UiMemberCall& c) { c.control->set_anchors(anchors_value(c)); }, nullptr },
    { "MenuItems", ukForm,
        [](UiMemberCall& c) {
            // Only popup menu windows have items; the result lists the captions of the shown items
            // in their order.
            auto* menu = dynamic_cast<ui::MenuWindow*>(c.control);
            if (menu == nullptr)
                throw AutomationError(E_FAIL, "MenuItems belongs to a popup menu's window");
            const duk_idx_t array = duk_push_array(c.ctx);
            duk_uarridx_t index = 0;
            for (const ui::MenuItem* item : menu->shown_items()) {
                push_text(c.ctx, item->caption());
                duk_put_prop_index(c.ctx, array, index++);
            }
        },
        nullptr, nullptr },
    { "ClientWidth", ukForm, [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::Form>(c).client_width()); },
        [](UiMemberCall& c) {
            // Client sizes start at 1, unlike Width and Height, which accept 0.
            self<ui::Form>(c).set_client_width(int_value(c, c.value, "ClientWidth", 1, max_extent));
        },
        nullptr },
    { "ClientHeight", ukForm, [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::Form>(c).client_height()); },
        [](UiMemberCall& c) {
            self<ui::Form>(c).set_client_height(int_value(c, c.value, "ClientHeight", 1, max_extent));
        },
        nullptr },
    { "BorderStyle", ukForm,
        [](UiMemberCall& c) { push_name(c.ctx, border_names, self<ui::Form>(c).border_style()); },
        [](UiMemberCall& c) {
            self<ui::Form>(c).set_border_style(parse_name(c, border_names, "BorderStyle"));
        },
        nullptr },
    { "ModalResult", ukForm | ukButton,
        [](UiMemberCall& c) {
            // The entry applies to both kinds, so buttons are tested first and everything else is
            // read as a form.
            if (auto* button = dynamic_cast<ui::Button*>(c.control))
                duk_push_int(c.ctx, button->modal_result());
            else
                duk_push_int(c.ctx, self<ui::Form>(c).modal_result());
        },
        [](UiMemberCall& c) {
            // Any value from mrNone to mrClose is accepted, including results that have no name.
            const int result = int_value(c, c.value, "ModalResult", ui::mrNone, ui::mrClose);
            if (auto* button = dynamic_cast<ui::Button*>(c.control))
                button->set_modal_result(result);
            else
                self<ui::Form>(c).set_modal_result(result);
        },
        nullptr },
    { "Modal", ukForm, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Form>(c).modal()); }, nullptr,
        nullptr },
    { "OnClose", ukForm, [](UiMemberCall& c) { push_event(c, "OnClose"); },
        [](UiMemberCall& c) { set_event(c, "OnClose"); }, nullptr },
    { "Show", ukForm, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Form& form = self<ui::Form>(c);
            c.ui.call_ui([&] { form.show(); });
            return 0;
        } },
    { "ShowModal", ukForm, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Form& form = self<ui::Form>(c);
            // A form already shown modelessly cannot be made modal; show_modal blocks until the
            // form closes, going through drive_modal, and its result is returned.
            if (form.visible())
                throw AutomationError(E_FAIL, "Cannot make a visible window modal");
            const ui::ModalResult result = c.ui.call_ui([&] { return form.show_modal(); });
            duk_push_int(c.ctx, result);
            return 1;
        } },
    { "Close", ukForm, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Form& form = self<ui::Form>(c);
            // Closing can run the form's OnClose handler, so it goes through call_ui.
            c.ui.call_ui([&] { form.close(); });
            return 0;
        } },
    { "Free", ukForm, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            c.ui.free_form(self<ui::Form>(c));
            return 0;
        } },
    { "Find", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            const std::string name = text_value(c, 0, "Name");
            // A name that matches the form or panel itself gives null, the same as a name that is
            // not found.
            ui::Control* found = c.control->find(name);
            if (found == nullptr || found == c.control)
                duk_push_null(c.ctx);
            else
                c.ui.push_wrapper(*found);
            return 1;
        } },
    { "AddLabel", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            auto& label = add_child<ui::Label>(c);
            // Without a size the label takes its text's.
            label.set_auto_size(label.width() == 0 || label.height() == 0);
            if (!label.auto_size())
                label.set_word_wrap(true);
            label.set_caption(optional_text(c, 4, "Caption"));
            label.set_transparent(true);
            return push_child(c, label);
        } },
    { "AddEdit", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // Edits default to 121 by 21 and start with the optional fifth argument as their text.
            auto& edit = add_child<ui::Edit>(c, 121, 21);
            edit.set_text(optional_text(c, 4, "Text"));
            return push_child(c, edit);
        } },
    { "AddButton", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            auto& button = add_child<ui::Button>(c, 75, 25);
            // Buttons default to 75 by 25 with the optional fifth argument as their caption.
            button.set_caption(optional_text(c, 4, "Caption"));
            return push_child(c, button);
        } },
    { "AddListBox", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t { return push_child(c, add_child<ui::ListBox>(c, 121, 97)); } },
    { "AddCheckBox", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // Check boxes default to 97 by 17, and list boxes to 121 by 97.
            auto& check = add_child<ui::CheckBox>(c, 97, 17);
            check.set_caption(optional_text(c, 4, "Caption"));
            return push_child(c, check);
        } },
    { "AddImage", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            const std::string path
                = present(c, 4) ? c.ui.input_path(text_value(c, 4, "Path")) : std::string();
            ui::Picture picture;
            if (!path.empty())
                picture.load_from_file(std::filesystem::path(path));
            auto& image = add_child<ui::Image>(c, picture.width(), picture.height());
            // An explicit 0 width or height also falls back to the picture, so with a 64 by 48
            // picture AddImage(0, 0, 0, 0, "a.png") makes a 64 by 48 image.
            if (image.width() == 0 || image.height() == 0)
                image.set_bounds(image.left(), image.top(), picture.width(), picture.height());
            image.set_picture(std::move(picture));
            return push_child(c, image);
        } },
    { "AddPanel", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            auto& panel = add_child<ui::Panel>(c, 185, 41);
            panel.set_caption(optional_text(c, 4, "Caption"));
            return push_child(c, panel);
        } },
    { "AddObject", ukForm | ukPanel, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // All four bounds are required here, unlike the other Add members.
            IDispatch* object = ActiveXObject::dispatch_of(c.ctx, 0);
            if (object == nullptr)
                mismatch("AddObject needs an automation object (new ActiveXObject(...))");
            const int left = int_value(c, 1, "Left", -max_position, max_position);
            const int top = int_value(c, 2, "Top", -max_position, max_position);
            const int width = int_value(c, 3, "Width", 0, max_extent);
            const int height = int_value(c, 4, "Height", 0, max_extent);
            auto site = std::make_unique<WindowSite>(object);
            // The parent control takes ownership of the site, and the returned reference is the
            // adopted site, which allows the static_cast.
            WindowSite& placed = static_cast<WindowSite&>(c.control->adopt(std::move(site)));
            // Setting the bounds moves the hosted object's window, so it runs under call_ui.
            c.ui.call_ui([&] { placed.set_bounds(left, top, width, height); });
            return push_child(c, placed);
        } },

    // --- labels and panels
    { "Alignment", ukLabel | ukPanel,
        [](UiMemberCall& c) {
            // Labels are tested first; any other control with this member is a panel.
            if (auto* label = dynamic_cast<ui::Label*>(c.control))
                push_name(c.ctx, alignment_names, label->alignment());
            else
                push_name(c.ctx, alignment_names, self<ui::Panel>(c).alignment());
        },
        [](UiMemberCall& c) {
            const ui::HAlign alignment = parse_name(c, alignment_names, "Alignment");
            if (auto* label = dynamic_cast<ui::Label*>(c.control))
                label->set_alignment(alignment);
            else
                self<ui::Panel>(c).set_alignment(alignment);
        },
        nullptr },
    { "WordWrap", ukLabel, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Label>(c).word_wrap()); },
        [](UiMemberCall& c) { self<ui::Label>(c).set_word_wrap(bool_value(c, c.value, "WordWrap")); },
        nullptr },
    { "Transparent", ukLabel,
        [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Label>(c).transparent()); },
        [](UiMemberCall& c) { self<ui::Label>(c).set_transparent(bool_value(c, c.value, "Transparent")); },
        nullptr },
    { "AutoSize", ukLabel, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Label>(c).auto_size()); },
        [](UiMemberCall& c) { self<ui::Label>(c).set_auto_size(bool_value(c, c.value, "AutoSize")); },
        nullptr },
    { "Bevel", ukPanel,
        [](UiMemberCall& c) { push_name(c.ctx, bevel_names, self<ui::Panel>(c).bevel_outer()); },
        [](UiMemberCall& c) { self<ui::Panel>(c).set_bevel_outer(parse_name(c, bevel_names, "Bevel")); },
        nullptr },

    // --- edits
    { "MaxLength", ukEdit, [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::Edit>(c).max_length()); },
        [](UiMemberCall& c) {
            // MaxLength accepts any value from 0 up to the largest int.
            self<ui::Edit>(c).set_max_length(int_value(c, c.value, "MaxLength", 0, 0x7FFFFFFF));
        },
        nullptr },
    { "ReadOnly", ukEdit, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Edit>(c).read_only()); },
        [](UiMemberCall& c) { self<ui::Edit>(c).set_read_only(bool_value(c, c.value, "ReadOnly")); },
        nullptr },
    { "OnChange", ukEdit, [](UiMemberCall& c) { push_event(c, "OnChange"); },
        [](UiMemberCall& c) { set_event(c, "OnChange"); }, nullptr },

    // --- buttons and check boxes
    { "Default", ukButton, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Button>(c).is_default()); },
        [](UiMemberCall& c) { self<ui::Button>(c).set_default(bool_value(c, c.value, "Default")); },
        nullptr },
    { "Cancel", ukButton, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Button>(c).cancel()); },
        [](UiMemberCall& c) { self<ui::Button>(c).set_cancel(bool_value(c, c.value, "Cancel")); }, nullptr },
    { "Checked", ukCheckBox,
        [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::CheckBox>(c).checked()); },
        [](UiMemberCall& c) {
            const bool checked = bool_value(c, c.value, "Checked");
            // Changing Checked can fire the control's events, so it runs under call_ui like a
            // click.
            c.ui.call_ui([&] { self<ui::CheckBox>(c).set_checked(checked); });
        },
        nullptr },

    // --- list boxes
    { "ItemIndex", ukListBox, [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::ListBox>(c).item_index()); },
        [](UiMemberCall& c) {
            ui::ListBox& list = self<ui::ListBox>(c);
            // The upper bound follows the count: with 3 items any index from -1 to 2 is accepted,
            // and on an empty list max(-1, -1) leaves only -1.
            list.set_item_index(int_value(c, c.value, "ItemIndex", -1, std::max(-1, list.count() - 1)));
        },
        nullptr },
    { "Count", ukListBox, [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::ListBox>(c).count()); }, nullptr,
        nullptr },
    { "AddItem", ukListBox, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // The index of the added item is returned to the script.
            duk_push_int(c.ctx, self<ui::ListBox>(c).add_item(text_value(c, 0, "Text")));
            return 1;
        } },
    { "Item", ukListBox, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::ListBox& list = self<ui::ListBox>(c);
            const int index = int_value(c, 0, "Index", -max_position, max_position);
            // Negative values pass int_value and are refused here, with the same DISP_E_BADINDEX
            // error as ClickItem.
            if (index < 0 || index >= list.count())
                throw AutomationError(DISP_E_BADINDEX,
                    "Subscript out of range: the list has " + std::to_string(list.count()) + " item(s)");
            push_text(c.ctx, list.item_text(index));
            return 1;
        } },
    { "DeleteItem", ukListBox, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::ListBox& list = self<ui::ListBox>(c);
            const int index = int_value(c, 0, "Index", -max_position, max_position);
            // The index is checked against the count before deleting, in the same way Item checks
            // it.
            if (index < 0 || index >= list.count())
                throw AutomationError(DISP_E_BADINDEX,
                    "Subscript out of range: the list has " + std::to_string(list.count()) + " item(s)");
            list.delete_item(index);
            return 0;
        } },
    { "IndexOf", ukListBox, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            // index_of's result goes to the script as it is.
            duk_push_int(c.ctx, self<ui::ListBox>(c).index_of(text_value(c, 0, "Text")));
            return 1;
        } },
    { "Clear", ukListBox, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            self<ui::ListBox>(c).clear();
            return 0;
        } },

    // --- images
    { "LoadPicture", ukImage, nullptr, nullptr,
        [](UiMemberCall& c) -> duk_ret_t {
            ui::Picture picture;
            // A relative path starts at the script's folder, and the image gets the picture only
            // after load_from_file has returned.
            picture.load_from_file(std::filesystem::path(c.ui.input_path(text_value(c, 0, "Path"))));
            self<ui::Image>(c).set_picture(std::move(picture));
            return 0;
        } },
    { "PictureWidth", ukImage,
        [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::Image>(c).picture().width()); }, nullptr,
        nullptr },
    { "PictureHeight", ukImage,
        [](UiMemberCall& c) { duk_push_int(c.ctx, self<ui::Image>(c).picture().height()); }, nullptr,
        nullptr },
    { "Stretch", ukImage, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Image>(c).stretch()); },
        [](UiMemberCall& c) { self<ui::Image>(c).set_stretch(bool_value(c, c.value, "Stretch")); }, nullptr },
    { "Center", ukImage, [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Image>(c).center()); },
        [](UiMemberCall& c) { self<ui::Image>(c).set_center(bool_value(c, c.value, "Center")); }, nullptr },
    { "Proportional", ukImage,
        [](UiMemberCall& c) { duk_push_boolean(c.ctx, self<ui::Image>(c).proportional()); },
        [](UiMemberCall& c) { self<ui::Image>(c).set_proportional(bool_value(c, c.value, "Proportional")); },
        nullptr },
};

const std::unordered_map<std::string, int>& names()
{
    // The map is built once, on first use, from the lowercased names; emplace keeps the first
    // entry for a repeated name, so a later entry with the same name would never be found.
    static const std::unordered_map<std::string, int> map = [] {
        std::unordered_map<std::string, int> out;
        for (int i = 0; i < static_cast<int>(std::size(members)); ++i)
            out.emplace(text::lower_ascii(members[i].name), i);
        return out;
    }();
    return map;
}

} // namespace

unsigned UiMembers::kind_of(const ui::Control& control)
{
    // The first matching cast wins, so this order decides the kind of a class that derives from
    // more than one of those tested.
    if (dynamic_cast<const ui::Form*>(&control))
        return ukForm;
    if (dynamic_cast<const ui::Label*>(&control))
        return ukLabel;
    if (dynamic_cast<const ui::Edit*>(&control))
        return ukEdit;
    if (dynamic_cast<const ui::Button*>(&control))
        return ukButton;
    if (dynamic_cast<const ui::ListBox*>(&control))
        return ukListBox;
    if (dynamic_cast<const ui::CheckBox*>(&control))
        return ukCheckBox;
    if (dynamic_cast<const ui::Image*>(&control))
        return ukImage;
    if (dynamic_cast<const ui::Panel*>(&control))
        return ukPanel;
    if (dynamic_cast<const WindowSite*>(&control))
        return ukSite;
    return ukOther;
}

const UiMember* UiMembers::find(unsigned kind, std::string_view name)
{
    const auto found = names().find(text::lower_ascii(name));
    // The name must exist and the entry's kinds must share a bit with the kind asked for;
    // find(ukButton, "Checked") gives null because that entry lists ukCheckBox only.
    if (found == names().end() || (members[found->second].kinds & kind) == 0)
        return nullptr;
    return &members[found->second];
}

const UiMember& UiMembers::at(int index)
{
    // The index is a position in the members array, as index_of returns it.
    return members[index];
}

int UiMembers::index_of(const UiMember& member)
{
    // The position is the pointer difference from the start of members, so the reference must
    // point into that array.
    return static_cast<int>(&member - members);
}

} // namespace tavlo::script
