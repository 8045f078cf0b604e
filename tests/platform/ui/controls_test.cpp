// Behaviour of the controls under simulated input.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/ascii_case.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_box_form.h"
#include "platform/ui/panel.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/save_dialog.h"
#include "platform/ui/status_bar.h"
#include "tests/platform/ui/ui_test_fixture.h"
#include "tests/support/named_rows.h"
#include "tests/support/png_compare.h"

namespace tavlo::ui {
namespace {

using tavlo::test::UiTest;
using IS = InputSimulator;

// A shown form with one edit box that has the focus.
struct EditForm {
    Form form;
    // The edits are added in member initialisers, which run before the constructor body sets
    // bounds and shows the form. This works only because form is declared before edit and other.
    Edit& edit = form.add<Edit>();
    Edit& other = form.add<Edit>();
    EditForm()
    {
        form.set_client_size(300, 100);
        edit.set_bounds(10, 10, 200, 21);
        other.set_bounds(10, 40, 200, 21);
        form.show();
        edit.set_focus();
    }
};

// Only web and mail addresses reach the desktop; anything that could start a
// program or open a local file stays put.
TEST_F(UiTest, OnlyWebAndMailAddressesOpen)
{
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme check ignores case, so HTTPS passes. A bare scheme, an address with a line break,
    // local paths and other schemes are all refused.
    const Case cases[] = {
        { "http://www.example.com", true },
        { "HTTPS://example.com/a?b=1", true },
        { "ftp://files.example.com/x", true },
        { "mailto:someone@example.com", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "/usr/bin/xterm", false },
        { "http://", false },
        { "http://example.com\n--version", false },
        { "", false },
    };
    Application& app = Application::instance();
    for (const Case& c : cases) {
        // opened_urls records each address that was handed on, so its growth checks that open_url
        // really acted, not only what it returned.
        const std::size_t before = app.opened_urls().size();
        EXPECT_EQ(app.open_url(c.url), c.opens) << c.url;
        EXPECT_EQ(app.opened_urls().size(), before + (c.opens ? 1 : 0)) << c.url;
        if (c.opens) {
            EXPECT_EQ(app.opened_urls().back(), c.url);
        }
    }
}

TEST_F(UiTest, MaximumLengthCountsCodePageBytes)
{
    // max_length counts code-page bytes at two per syllable, so 14 syllables fill exactly 28.
    EditForm f;
    f.edit.set_max_length(28);
    const std::string fourteen = "가나다라마바사아자차카타파하";
    IS::text_input(f.edit, fourteen);
    EXPECT_EQ(f.edit.text(), fourteen);
    IS::text_input(f.edit, "한"); // a 15th syllable would need bytes 29 and 30
    EXPECT_EQ(f.edit.text(), fourteen);
    // Once the box is full, even a one-byte letter is refused.
    IS::type(f.edit, "A");
    EXPECT_EQ(f.edit.text(), fourteen);

    // One byte left: a Latin letter fits, a syllable does not.
    f.edit.set_text("가나다라마바사아자차카타파"); // 26 bytes
    // A start past the end puts the caret at the end, so the letter typed next is appended.
    f.edit.set_sel_start(100);
    IS::type(f.edit, "A");
    // After "A", 27 of 28 bytes are used, and the two-byte syllable is refused whole rather than
    // cut.
    IS::text_input(f.edit, "하");
    EXPECT_EQ(f.edit.text(), "가나다라마바사아자차카타파A");

    // A paste keeps only the head that fits; text set by code is not cut.
    f.edit.set_text("");
    // The 17 syllables would need 34 bytes, so only the first 14 are pasted.
    Application::instance().set_clipboard_text("가나다라마바사아자차카타파하거너더");
    IS::press_key(f.edit, 'V', ssCtrl);
    EXPECT_EQ(f.edit.text(), fourteen);
    f.edit.set_text(fourteen + "더");
    // set_text bypasses the limit and leaves 30 bytes in the box.
    EXPECT_EQ(f.edit.text(), fourteen + "더");
}

TEST_F(UiTest, KeyPressFilterMayChangeOrSwallowCharacters)
{
    EditForm f;
    // The font-size field: digits and the editing control keys only.
    f.edit.set_max_length(2);
    std::vector<char32_t> seen;
    // The character is passed by reference: setting it to 0 drops it, and any other value is
    // inserted in its place.
    f.edit.on_key_press = [&](Control&, char32_t& key) {
        seen.push_back(key);
        // 8 is Backspace, as seen recorded after vk::back, and 22 is Ctrl+V's character, as noted
        // below.
        const bool control = key == 3 || key == 8 || key == 22 || key == 24 || key == 26;
        if (!(key >= U'0' && key <= U'9') && !control)
            key = 0;
    };
    IS::type(f.edit, "1a2");
    EXPECT_EQ(f.edit.text(), "12");
    IS::type(f.edit, "3");
    // With 2 characters the box is full, so "3" passes the filter yet is not inserted.
    EXPECT_EQ(f.edit.text(), "12");
    IS::press_key(f.edit, vk::back);
    EXPECT_EQ(f.edit.text(), "1");
    // The filter sees every character before the length check, including the dropped 'a' and the
    // refused '3'.
    EXPECT_EQ(seen, (std::vector<char32_t> { U'1', U'a', U'2', U'3', 8 }));

    // Swallowing Ctrl+V's character (22) blocks the paste; a filter may also
    // change what is typed.
    f.other.set_focus();
    f.other.on_key_press = [](Control&, char32_t& key) {
        if (key == 22)
            key = 0;
        else
            key = text::upper_ascii(key);
    };
    Application::instance().set_clipboard_text("zzz");
    // The paste is blocked, so only the upper-cased letters typed next end up in the box.
    IS::press_key(f.other, 'V', ssCtrl);
    IS::type(f.other, "abc");
    EXPECT_EQ(f.other.text(), "ABC");
}

TEST_F(UiTest, EditingKeysSelectionAndClipboard)
{
    EditForm f;
    IS::type(f.edit, "hello world");
    IS::press_key(f.edit, vk::home);
    IS::press_key(f.edit, vk::right, ssShift);
    IS::press_key(f.edit, vk::right, ssShift);
    EXPECT_EQ(f.edit.sel_text(), "he");
    IS::press_key(f.edit, 'C', ssCtrl);
    EXPECT_EQ(Application::instance().clipboard_text(), "he");
    // Ctrl+C left the selection in place, so Ctrl+X cuts the same two characters.
    IS::press_key(f.edit, 'X', ssCtrl);
    EXPECT_EQ(f.edit.text(), "llo world");
    IS::press_key(f.edit, vk::end);
    IS::press_key(f.edit, 'V', ssCtrl);
    EXPECT_EQ(f.edit.text(), "llo worldhe");
    // One Ctrl+Z undoes only the last paste.
    IS::press_key(f.edit, 'Z', ssCtrl);
    EXPECT_EQ(f.edit.text(), "llo world");
    IS::press_key(f.edit, vk::home);
    // Del at the start removes the character after the caret.
    IS::press_key(f.edit, vk::del);
    EXPECT_EQ(f.edit.text(), "lo world");
    // A click places the caret; a double click selects the word.
    IS::click_at(f.edit, Point { 3, 10 });
    EXPECT_EQ(f.edit.caret(), 0);
    IS::double_click_at(f.edit, Point { 4, 10 });
    EXPECT_EQ(f.edit.sel_text(), "lo");
    // Pasting several lines keeps the first.
    Application::instance().set_clipboard_text("one\r\ntwo");
    f.edit.select_all();
    IS::press_key(f.edit, 'V', ssCtrl);
    // Everything from the first line break on is dropped, and the paste replaces the whole
    // selection.
    EXPECT_EQ(f.edit.text(), "one");
    // A password is never copied out.
    f.edit.set_password_char(U'*');
    f.edit.select_all();
    IS::press_key(f.edit, 'C', ssCtrl);
    // The clipboard still holds the earlier multi-line text, so copying from the password box
    // changed nothing.
    EXPECT_EQ(Application::instance().clipboard_text(), "one\r\ntwo");
}

TEST_F(UiTest, TabEnterAndEscapeFollowTheDialogRules)
{
    Form form;
    form.set_client_size(300, 120);
    Edit& a = form.add<Edit>();
    Edit& b = form.add<Edit>();
    Button& ok = form.add<Button>();
    Button& cancel = form.add<Button>();
    ok.set_default(true);
    ok.set_modal_result(mrOk);
    cancel.set_cancel(true);
    cancel.set_modal_result(mrCancel);
    b.set_tab_order(0); // b comes before a
    form.set_active_control(&a); // remembered while hidden, focused on show
    int entered = 0;
    a.on_enter = [&](Control&) { ++entered; };
    form.show();
    EXPECT_EQ(form.active_control(), &a);
    // on_enter fired exactly once, when show focused a.
    EXPECT_EQ(entered, 1);
    form.hide();
    // Set while the form is hidden again, b becomes the control focused by the next show_modal, as
    // the driver checks.
    form.set_active_control(&b);
    int enter_seen = 0;
    // Counts Enter presses that reach a's own key handler.
    a.on_key_down = [&](Control&, std::uint16_t& key, ShiftState) { enter_seen += key == vk::enter; };

    std::vector<ModalResult> results;
    // show_modal calls this driver with the form, and the driver must end the modal loop itself.
    // The first time, Enter goes to the default button for mrOk; the second time, Escape goes to
    // the cancel button for mrCancel.
    Application::instance().set_modal_driver([&](Form& f) {
        EXPECT_EQ(f.active_control(), &b);
        IS::press_key(f, vk::tab);
        EXPECT_EQ(f.active_control(), &a);
        IS::press_key(f, vk::tab, ssShift);
        EXPECT_EQ(f.active_control(), &b);
        // results is still empty during the first show_modal, because push_back runs only after it
        // returns.
        IS::press_key(f, results.empty() ? vk::enter : vk::escape);
    });
    results.push_back(form.show_modal());
    results.push_back(form.show_modal());
    EXPECT_EQ(results, (std::vector<ModalResult> { mrOk, mrCancel }));
    EXPECT_EQ(enter_seen, 0); // the default button took Enter

    // Without a default button Enter reaches the edit's own handler.
    ok.set_default(false);
    Application::instance().set_modal_driver([&](Form& f) {
        a.set_focus();
        IS::press_key(f, vk::enter);
        // close with no modal result makes show_modal return mrCancel.
        f.close();
    });
    EXPECT_EQ(form.show_modal(), mrCancel);
    EXPECT_EQ(enter_seen, 1);
}

TEST_F(UiTest, ModalWindowsWithoutDriverCloseAtOnceAndAreLogged)
{
    auto& app = Application::instance();
    // Without a driver, each window returns at once with its cancelling answer: Ok for an Ok-only
    // box, otherwise Cancel or No.
    EXPECT_EQ(message_box("a", "t", MessageButtons::ok), mrOk);
    EXPECT_EQ(message_box("b", "t", MessageButtons::ok_cancel), mrCancel);
    EXPECT_EQ(message_box("c", "t", MessageButtons::yes_no), mrNo);
    Form form;
    form.set_caption("Plain");
    EXPECT_EQ(form.show_modal(), mrCancel);
    EXPECT_FALSE(form.visible());
    SaveDialog save;
    save.file_name = "x.xls";
    // execute returns false and leaves file_name as it was.
    EXPECT_FALSE(save.execute());
    EXPECT_EQ(save.file_name, "x.xls");

    // modal_log keeps, for each modal window, its kind, text or caption, and whether a driver ran.
    const auto& log = app.modal_log();
    // The count of five assumes the log was empty when this test started.
    ASSERT_EQ(log.size(), 5u);
    const std::vector<std::string> kinds
        = { "message_box", "message_box", "message_box", "form", "save_dialog" };
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].kind, kinds[i]);
        EXPECT_FALSE(log[i].driven);
    }
    EXPECT_EQ(log[1].text, "b");
    EXPECT_EQ(log[3].caption, "Plain");

    // A driver that leaves the window open does not hang either.
    app.set_modal_driver([](Form&) {});
    EXPECT_EQ(form.show_modal(), mrCancel);
    EXPECT_FALSE(form.visible());
}

TEST_F(UiTest, PopupMenuAcceleratorsChooseItemsAfterTheMenuCloses)
{
    Form form;
    form.set_client_size(200, 200);
    Panel& grid = form.add<Panel>();
    grid.set_align(Align::client);
    form.show();
    PopupMenu menu;
    std::vector<std::string> clicked;
    // Each handler checks that the menu is already closed when on_click runs, then records the
    // item's name.
    auto add = [&](const char* caption, const char* name) -> MenuItem& {
        MenuItem& item = menu.add(caption, name);
        item.on_click = [&](MenuItem& i) {
            EXPECT_FALSE(menu.open());
            clicked.push_back(i.name());
        };
        return item;
    };
    // The '&' in each caption marks its accelerator letter.
    add("검색 (&U)", "NFilter");
    add("검색취소 (&V)", "NFilterCancel");
    menu.add_separator();
    add("숨기기 (&W)", "NHide");
    // The last item is disabled so that its accelerator can be tried below.
    add("숨기기취소 (&X)", "NHideCancel").set_enabled(false);
    grid.set_popup_menu(&menu);

    std::vector<char32_t> keys = { U'w' };
    std::vector<std::uint8_t> screenshot;
    // The driver runs on every popup with the menu window. On the first popup it also presses Down
    // and keeps a PNG for the golden comparison at the end. It then feeds the queued keys.
    Application::instance().set_modal_driver([&](Form& f) {
        auto& window = dynamic_cast<MenuWindow&>(f);
        if (screenshot.empty()) {
            IS::press_key(window, vk::down);
            screenshot = window.capture().save_png();
        }
        // A lower-case 'w' chooses the item captioned with "&W", so accelerators ignore case.
        for (char32_t k : keys)
            window.dispatch_key_press(k);
    });
    IS::click(grid, MouseButton::right); // right click opens the menu
    EXPECT_EQ(clicked, std::vector<std::string> { "NHide" });
    // The popup's log entry holds the caption of the item chosen here.
    EXPECT_EQ(Application::instance().modal_log().back().kind, "popup_menu");
    EXPECT_EQ(Application::instance().modal_log().back().text, "숨기기 (&W)");

    keys = { U'X' }; // a disabled item's accelerator does nothing
    // popup returns the chosen item, or nullptr when nothing was chosen.
    EXPECT_EQ(menu.popup(10, 10), nullptr);
    keys = {};
    Application::instance().set_modal_driver([&](Form& f) {
        auto& window = dynamic_cast<MenuWindow&>(f);
        const Rect r = window.item_rect(*menu.find("NFilterCancel"));
        // Clicks 30 pixels into the item's row, at its vertical middle, to choose it with the
        // mouse.
        IS::click_at(window, Point { r.left + 30, (r.top + r.bottom) / 2 });
    });
    EXPECT_EQ(menu.popup(10, 10), menu.find("NFilterCancel"));
    EXPECT_EQ(clicked, (std::vector<std::string> { "NHide", "NFilterCancel" }));

    // Without a driver the menu closes with nothing chosen; with the menu
    // switched off a right click shows nothing.
    Application::instance().clear_modal_driver();
    EXPECT_EQ(menu.popup(10, 10), nullptr);
    // Setting handled in on_context_popup stops the menu from opening, so the log does not grow.
    grid.on_context_popup = [](Control&, Point, bool& handled) { handled = true; };
    const auto logged = Application::instance().modal_log().size();
    IS::click(grid, MouseButton::right);
    EXPECT_EQ(Application::instance().modal_log().size(), logged);
    EXPECT_TRUE(tavlo::test::matches_golden_png(screenshot, golden("popup_menu.png")));
}

TEST_F(UiTest, OwnerDrawnMenuItemsUseTheScreensMenuFont)
{
    PopupMenu menu;
    menu.set_owner_draw(true);
    MenuItem& item = menu.add("보기저장 (&Y)", "NSaveShowConfig");
    std::string measured_with;
    int drawn = 0;
    // The measured 150 × 30 becomes the item's rectangle, as both the driver and on_draw_item
    // check.
    item.on_measure_item = [&](MenuItem&, Canvas& canvas, int& width, int& height) {
        measured_with = canvas.font().name();
        width = 150;
        height = 30;
    };
    item.on_draw_item = [&](MenuItem&, Canvas& canvas, const Rect& rect, bool) {
        EXPECT_EQ(rect.height(), 30);
        EXPECT_EQ(canvas.font().size(), Application::instance().menu_font().size());
        ++drawn;
    };
    Application::instance().set_modal_driver([&](Form& f) {
        auto& window = dynamic_cast<MenuWindow&>(f);
        EXPECT_EQ(window.item_rect(item).width(), 150);
        // capture renders the window, after which drawn is expected to be 1.
        window.capture();
        // 'y' is this item's accelerator, so popup returns it.
        window.dispatch_key_press(U'y');
    });
    EXPECT_EQ(menu.popup(0, 0), &item);
    EXPECT_EQ(measured_with, Application::instance().menu_font().name());
    EXPECT_EQ(drawn, 1);
}

TEST_F(UiTest, ErrorsInEventHandlersGoToTheErrorHandler)
{
    Form form;
    form.show();
    Button& b = form.add<Button>();
    b.on_click = [](Control&) { throw std::runtime_error("저장중 예외가 발생하였습니다."); };
    // The exception from on_click does not reach the caller; it is shown as a message box carrying
    // its text.
    EXPECT_NO_THROW(IS::click(b));
    const auto& log = Application::instance().modal_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, "message_box");
    EXPECT_EQ(log[0].text, "저장중 예외가 발생하였습니다.");

    std::string hooked;
    // Once an on_exception hook is set, it receives the error instead, and no further message box
    // is logged.
    Application::instance().set_on_exception([&](const std::exception& e) { hooked = e.what(); });
    IS::click(b);
    EXPECT_EQ(hooked, "저장중 예외가 발생하였습니다.");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiTest, ListBoxSelectionScrollingAndReferences)
{
    Form form;
    form.set_client_size(200, 200);
    ListBox& list = form.add<ListBox>();
    list.set_bounds(0, 0, 120, 80);
    // Each item carries a pointer into values, which outlives the list, and item_object returns
    // that pointer unchanged.
    int values[20];
    for (int i = 0; i < 20; ++i)
        list.add_item("item " + std::to_string(i), &values[i]);
    form.show();
    int clicks = 0;
    list.on_click = [&](Control&) { ++clicks; };
    IS::click_item(list, 2);
    EXPECT_EQ(list.item_index(), 2);
    EXPECT_EQ(list.item_object(2), &values[2]);
    EXPECT_EQ(clicks, 1);
    IS::press_key(list, vk::down);
    EXPECT_EQ(list.item_index(), 3);
    IS::press_key(list, vk::end);
    EXPECT_EQ(list.item_index(), 19);
    // End scrolls so that the last item sits in the bottom visible row.
    EXPECT_EQ(list.top_index(), 20 - list.visible_rows());
    IS::wheel(list, 120 * 2);
    // The delta of 240 is two notches of 120. The top moves up by 6 rows, so 3 per notch.
    EXPECT_EQ(list.top_index(), 20 - list.visible_rows() - 6);
    // The mouse click, Down and End each raise on_click; the wheel only scrolls and adds none.
    EXPECT_EQ(clicks, 3);

    list.set_multi_select(true);
    IS::click_item(list, 15);
    IS::click_item(list, 17, ssShift);
    IS::click_item(list, 16, ssCtrl);
    // Shift-click extends the selection from 15 to 17, then Ctrl-click toggles 16 off, leaving 15
    // and 17.
    EXPECT_EQ(list.sel_count(), 2);
    EXPECT_TRUE(list.selected(15));
    EXPECT_FALSE(list.selected(16));
    list.delete_item(15);
    EXPECT_EQ(list.count(), 19);
    // After the deletion 18 is the last index, so reading index 19 throws.
    EXPECT_THROW(list.item_text(19), std::out_of_range);
}

TEST_F(UiTest, CheckRadioComboAndAccelerators)
{
    Form form;
    form.set_client_size(300, 200);
    Panel& group = form.add<Panel>();
    group.set_bounds(0, 0, 200, 60);
    RadioButton& yes = group.add<RadioButton>();
    RadioButton& no = group.add<RadioButton>();
    no.set_top(20);
    RadioButton& other_group = form.add<RadioButton>();
    other_group.set_top(100);
    CheckBox& check = form.add<CheckBox>();
    check.set_caption("&Mail");
    check.set_top(130);
    ComboBox& zoom = form.add<ComboBox>();
    zoom.set_bounds(100, 150, 80, 21);
    for (int z = 10; z <= 100; z += 10)
        zoom.add_item(std::to_string(z) + "%");
    form.show();

    int check_clicks = 0;
    check.on_click = [&](Control&) { ++check_clicks; };
    yes.set_checked(true);
    other_group.set_checked(true);
    // Clicking no unchecks its sibling yes only.
    IS::click(no);
    EXPECT_TRUE(no.checked());
    EXPECT_FALSE(yes.checked());
    EXPECT_TRUE(other_group.checked()); // another parent, another group
    // Alt+M reaches the check box through the "&M" in its caption and counts as a click.
    IS::press_key(form, 'M', ssAlt);
    EXPECT_TRUE(check.checked());
    check.set_checked(false); // the classic library clicks here too
    EXPECT_EQ(check_clicks, 2);

    // The editable combo raises its inner edit's keys as its own.
    std::string applied;
    // Enter takes the combo's text, and every other non-digit except Backspace is dropped, so
    // "15x0" arrives as "150".
    zoom.on_key_press = [&](Control&, char32_t& key) {
        if (key == 13)
            applied = zoom.text();
        else if (key != 8 && (key < U'0' || key > U'9'))
            key = 0;
    };
    zoom.on_select = [&](Control&) { applied = zoom.text(); };
    IS::click(*zoom.edit());
    // Keys typed at the form go to the focused inner edit, which raises them on zoom.
    IS::type(form, "15x0");
    IS::press_key(form, vk::enter);
    EXPECT_EQ(applied, "150");
    IS::click_at(zoom, Point { zoom.width() - 8, zoom.height() / 2 }); // the drop button
    ASSERT_TRUE(zoom.dropped_down());
    // Choosing from the drop list fires on_select with the chosen text already in zoom.
    IS::click_item(*zoom.drop_list(), 0);
    EXPECT_EQ(applied, "10%");
    EXPECT_EQ(zoom.item_index(), 0);
    // Down on the combo steps to the next item and shows its text.
    IS::press_key(form, vk::down);
    EXPECT_EQ(zoom.text(), "20%");
}

TEST_F(UiTest, AQuickSecondClickOnAButtonIsAnotherClick)
{
    Form form;
    Button& button = form.add<Button>();
    Edit& edit = form.add<Edit>();
    edit.set_top(40);
    form.show();
    int clicks = 0;
    int doubles = 0;
    button.on_click = [&](Control&) { ++clicks; };
    button.on_dbl_click = [&](Control&) { ++doubles; };
    edit.on_dbl_click = [&](Control&) { ++doubles; };
    // A button takes a double click as two clicks and raises no on_dbl_click, while the edit does
    // raise on_dbl_click.
    IS::double_click(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 0);
    IS::double_click(edit);
    EXPECT_EQ(doubles, 1);
}

TEST_F(UiTest, RepaintingCostsWhatChanged)
{
    Form form;
    form.set_client_size(800, 600);
    std::vector<Label*> labels;
    for (int i = 0; i < 200; ++i) {
        Label& l = form.add<Label>();
        l.set_caption("label " + std::to_string(i));
        // Labels sit 8 to a row, 95 pixels apart across and 22 pixels apart down.
        l.set_bounds(10 + (i % 8) * 95, 10 + (i / 8) * 22, 0, 0);
        labels.push_back(&l);
    }
    form.show();
    // The first render counts the form and all 200 labels. A second render with nothing changed
    // counts none. Changing or hiding one label costs only a few.
    EXPECT_EQ(form.render(), 201);
    EXPECT_EQ(form.render(), 0);
    labels[57]->set_caption("changed");
    EXPECT_LE(form.render(), 4);
    labels[57]->hide();
    EXPECT_LE(form.render(), 4);
}

TEST_F(UiTest, AlignAndAnchorsFollowTheParent)
{
    Form form;
    form.set_client_size(400, 300);
    StatusBar& bar = form.add<StatusBar>();
    Panel& body = form.add<Panel>();
    body.set_align(Align::client);
    Button& corner = form.add<Button>();
    corner.set_bounds(300, 250, 80, 25);
    corner.set_anchors(akRight | akBottom);
    // The status bar sits at the bottom, and the client-aligned panel fills everything above it.
    EXPECT_EQ(bar.bounds(), Rect::from_size(0, 300 - bar.height(), 400, bar.height()));
    EXPECT_EQ(body.bounds(), Rect::from_size(0, 0, 400, 300 - bar.height()));
    form.set_client_size(500, 400);
    EXPECT_EQ(bar.top(), 400 - bar.height());
    EXPECT_EQ(body.width(), 500);
    // The anchored button keeps its distance to the right and bottom edges. The form grew by 100
    // both ways, so the position moves from 300, 250 to 400, 350.
    EXPECT_EQ(corner.bounds(), Rect::from_size(400, 350, 80, 25));
    form.set_window_state(WindowState::maximized);
    form.show();
    // A maximised form takes the whole 1920 × 1080 screen.
    EXPECT_EQ(form.bounds(), Rect::from_size(0, 0, 1920, 1080));
    EXPECT_EQ(body.width(), form.client_width());

    Form centred;
    centred.set_position(FormPosition::screen_center);
    centred.set_border_style(BorderStyle::dialog);
    centred.set_client_size(738, 460);
    centred.show();
    // The dialog border adds 6 to the width and 27 to the height, so the 738 × 460 client area
    // becomes 744 × 487, centred on 1920 × 1080.
    EXPECT_EQ(centred.bounds(), Rect::from_size((1920 - 744) / 2, (1080 - 487) / 2, 744, 487));
    // A status bar starts with no panels, so setting the text of panel 0 throws.
    EXPECT_EQ(bar.panel_count(), 0);
    EXPECT_THROW(bar.set_panel_text(0, "x"), std::out_of_range);
}

struct ExtensionCase {
    const char* name;
    const char* file;
    // filter_index counts description and pattern pairs from 1.
    int filter_index;
    const char* default_ext;
    const char* expected;
};

class DefaultExtension : public testing::TestWithParam<ExtensionCase> { };

TEST_P(DefaultExtension, TheChosenFiltersExtensionIsAppended)
{
    const ExtensionCase& c = GetParam();
    const std::string filter = "Excel files (*.xls)|*.XLS|Text files (*.txt)|*.TXT|All files|*.*";
    // The appended extension keeps the filter's case. For "*.*" or an index beyond the filter, the
    // default is used with or without a leading dot. A name with its own extension is kept, and an
    // empty default appends nothing even when a filter is chosen.
    EXPECT_EQ(SaveDialog::apply_default_extension(c.file, filter, c.filter_index, c.default_ext), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Names, DefaultExtension,
    testing::Values(ExtensionCase { "Excel", "report", 1, "xls", "report.XLS" },
        ExtensionCase { "Text", "report", 2, "xls", "report.TXT" },
        ExtensionCase { "AllFilesTakesDefault", "report", 3, ".xls", "report.xls" },
        ExtensionCase { "KeepsOwnExtension", "report.csv", 1, "xls", "report.csv" },
        ExtensionCase { "NoDefaultNoChange", "report", 1, "", "report" },
        ExtensionCase { "BadIndexTakesDefault", "report", 9, "xls", "report.xls" }),
    tavlo::test::RowName());

TEST(SaveDialogFilter, ParsesPairsAndMatchesPatterns)
{
    // Descriptions and patterns alternate between '|' separators.
    const auto f = SaveDialog::parse_filter("Excel files (*.xls)|*.XLS|Text|*.txt;*.csv");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, "Excel files (*.xls)");
    EXPECT_EQ(f[1].second, "*.txt;*.csv");
    // matches ignores case, accepts several patterns separated by ';', and supports '?' and '*'.
    // "a.xlsx" fails "*.XLS" because the text after '*' must be the exact ending.
    EXPECT_TRUE(SaveDialog::matches("a.xls", "*.XLS"));
    EXPECT_TRUE(SaveDialog::matches("b.csv", "*.txt;*.csv"));
    EXPECT_FALSE(SaveDialog::matches("a.xlsx", "*.XLS"));
    EXPECT_TRUE(SaveDialog::matches("a1.txt", "a?.*"));
    EXPECT_TRUE(SaveDialog::parse_filter("").empty());
}

} // namespace
} // namespace tavlo::ui
