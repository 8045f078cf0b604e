// A dialog with every kind of control, driven as a person would through the
// modal driver, and its screenshot against a reference.
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_box_form.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/save_dialog.h"
#include "platform/ui/save_dialog_form.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "tests/platform/ui/ui_test_fixture.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

#include <fstream>

namespace tavlo::ui {
namespace {

using tavlo::test::UiTest;
using IS = InputSimulator;

// Draws a 34 x 26 logo, the same size as the Image bounds it is put into, so it shows unscaled: a
// white-to-pale gradient under a filled, outlined ellipse inset a few pixels from each edge.
Picture make_logo()
{
    Picture logo(34, 26, clNone);
    Canvas c(logo);
    c.gradient(Rect { 0, 0, 34, 26 }, rgb_colour(255, 255, 255), rgb_colour(200, 240, 248));
    c.pen() = Pen { rgb_colour(0, 120, 140), 2, PenStyle::solid };
    c.brush() = Brush { rgb_colour(255, 200, 60), BrushStyle::solid };
    c.ellipse(Rect { 5, 3, 29, 23 });
    // Through PNG bytes and back, as pictures arrive from resources.
    Picture loaded;
    // The drawn picture is encoded with save_png and decoded into a fresh Picture, so the dialog
    // gets a picture loaded from bytes rather than the one drawn in memory.
    loaded.load_from_bytes(logo.save_png());
    return loaded;
}

// Builds every control in its constructor; the public pointer fields let the modal driver and the
// test's checks reach the controls that add<> created inside the form.
class CustomerDialog : public Form {
public:
    CustomerDialog()
    {
        set_caption("고객 정보");
        set_border_style(BorderStyle::dialog);
        set_position(FormPosition::screen_center);
        // The Hangeul charset is set on the font before set_font, so the form gets the font with
        // that charset.
        Font f("굴림", 9);
        f.set_charset(HANGEUL_CHARSET_ID);
        set_font(f);
        set_client_size(440, 356);

        // The banner is aligned to the top with a height of 42, and the controls below it are
        // placed from y = 54 down.
        Panel& banner = add<Panel>();
        banner.set_align(Align::top);
        banner.set_height(42);
        banner.set_bevel_outer(Bevel::none);
        banner.set_color(rgb_colour(0, 174, 198));
        Image& logo = banner.add<Image>();
        logo.set_bounds(10, 8, 34, 26);
        logo.set_picture(make_logo());
        Label& title = banner.add<Label>();
        title.set_transparent(true);
        // Copies the label's current font and changes only style, colour and size, so face and
        // charset stay as they were.
        Font tf = title.font();
        tf.set_style(fsBold);
        tf.set_color(clWhite);
        tf.set_size(11);
        title.set_font(tf);
        title.set_caption("고객 정보 입력");
        title.set_bounds(52, 12, 0, 0);

        // Adds each label to the form itself, not to a panel. It returns the label so that a
        // caller can chain set_focus_control onto it.
        auto label = [this](const std::string& text, int x, int y) -> Label& {
            Label& l = add<Label>();
            l.set_caption(text);
            l.set_bounds(x, y, 0, 0);
            return l;
        };
        // The Edit is added while the argument is evaluated, so it comes right after its label.
        // The label's &N mnemonic then points at it.
        label("이름(&N):", 16, 60).set_focus_control(name = &add<Edit>());
        name->set_name("Name");
        name->set_bounds(90, 56, 190, 21);
        // The text typed later, "Kim 김철수", is 7 characters and fits within this limit.
        name->set_max_length(28);
        label("메모:", 16, 88);
        memo = &add<Edit>();
        memo->set_name("Memo");
        memo->set_bounds(90, 84, 190, 21);
        label("지역:", 16, 116);
        region = &add<ComboBox>();
        // drop_down_list means the text can only be one of the items. Index 0 is chosen first, and
        // the driver later picks index 1, which the test expects to read "부산".
        region->set_style(ComboStyle::drop_down_list);
        region->set_bounds(90, 112, 120, 21);
        for (const char* r : { "서울", "부산", "대구", "인천" })
            region->add_item(r);
        region->set_item_index(0);

        // Both radio buttons are children of this panel, so they share one group. Clicking company
        // must uncheck person, as the test checks after the run.
        Panel& kind = add<Panel>();
        kind.set_bevel_outer(Bevel::lowered);
        kind.set_bounds(90, 142, 190, 28);
        person = &kind.add<RadioButton>();
        person->set_caption("개인");
        person->set_bounds(8, 5, 70, 17);
        person->set_checked(true);
        company = &kind.add<RadioButton>();
        company->set_caption("법인");
        company->set_bounds(96, 5, 70, 17);

        mail = &add<CheckBox>();
        mail->set_caption("우편물 수신(&M)");
        mail->set_bounds(90, 180, 160, 17);

        // The clear brush makes the shape draw only its 1-pixel outline, framing the product list
        // and its label.
        Shape& frame = add<Shape>();
        frame.set_bounds(296, 54, 130, 150);
        frame.set_pen(Pen { rgb_colour(181, 178, 181), 1, PenStyle::solid });
        frame.set_brush(Brush { clWhite, BrushStyle::clear });
        label("관심 상품", 304, 60);
        products = &add<ListBox>();
        products->set_bounds(304, 78, 114, 118);
        // Multi-select lets the Ctrl-click in the driver add a second selection instead of
        // replacing the first.
        products->set_multi_select(true);
        for (const char* p : { "예금", "적금", "대출", "펀드", "보험", "외환", "카드", "연금" })
            products->add_item(p);

        confirm = &add<Button>();
        confirm->set_caption("확인 요청(&C)");
        confirm->set_bounds(16, 226, 100, 25);
        // Opens a yes/no message box owned by this dialog and writes the answer into status panel
        // 1. Under the test, the modal driver answers the box from inside the dialog's own driven
        // run.
        confirm->on_click = [this](Control&) {
            const ModalResult r
                = message_box("입력한 내용으로\r\n등록하시겠습니까?", "확인", MessageButtons::yes_no, this);
            status->set_panel_text(1, r == mrYes ? "예" : "아니요");
        };
        ok = &add<Button>();
        ok->set_caption("확인");
        // As the default button, it is what Enter presses. Its mrOk result ends show_modal.
        ok->set_default(true);
        ok->set_modal_result(mrOk);
        ok->set_bounds(264, 300, 75, 25);
        Button& cancel = add<Button>();
        cancel.set_caption("취소");
        cancel.set_cancel(true);
        cancel.set_modal_result(mrCancel);
        cancel.set_bounds(347, 300, 75, 25);

        // Panel 0 holds a fixed caption. Panel 1 starts empty and is filled only by the confirm
        // button's handler.
        status = &add<StatusBar>();
        status->add_panel(160, "고객 등록");
        status->add_panel(80, "");
    }

    // Non-owning pointers into controls owned by the form; each stays null until the constructor
    // assigns it.
    Edit* name = nullptr;
    Edit* memo = nullptr;
    ComboBox* region = nullptr;
    RadioButton* person = nullptr;
    RadioButton* company = nullptr;
    CheckBox* mail = nullptr;
    ListBox* products = nullptr;
    Button* confirm = nullptr;
    Button* ok = nullptr;
    StatusBar* status = nullptr;
};

TEST_F(UiTest, DialogWithEveryControlDrivenHeadless)
{
    auto& app = Application::instance();
    CustomerDialog dialog;
    std::vector<std::uint8_t> screenshot;
    std::string asked;
    // The driver is called for every modal form. The message box opened by confirm arrives while
    // the dialog's call is still running, so it is recognised first and answered with Yes.
    app.set_modal_driver([&](Form& f) {
        if (auto* box = dynamic_cast<MessageBoxForm*>(&f)) {
            asked = box->text();
            IS::click(*box->button(mrYes));
            return;
        }
        // A reference dynamic_cast throws std::bad_cast if any other kind of form reaches the
        // driver.
        auto& d = dynamic_cast<CustomerDialog&>(f);
        IS::click(*d.name);
        IS::type(*d.name, "Kim 김철수");
        // Tab must move focus from name to memo, the next focusable control added, which the
        // following check confirms.
        IS::press_key(d, vk::tab);
        EXPECT_EQ(d.active_control(), d.memo);
        // Typing at the form goes to its active control, so the text lands in memo.
        IS::type(d, "VIP 고객");
        IS::click(*d.region);
        // Clicking the combo must open its drop list. ASSERT returns from the driver lambda if it
        // did not, and the later checks then fail.
        ASSERT_NE(d.region->drop_list(), nullptr);
        // Item 1 is "부산". Choosing it must close the list again.
        IS::click_item(*d.region->drop_list(), 1);
        EXPECT_FALSE(d.region->dropped_down());
        IS::click(*d.company);
        IS::click(*d.mail);
        // A plain click selects item 1, then a Ctrl-click adds item 3, giving the sel_count of 2
        // checked below.
        IS::click_item(*d.products, 1);
        IS::click_item(*d.products, 3, ssCtrl);
        // Opens the message box, which the first branch answers, so panel 1 reads "예" afterwards.
        IS::click(*d.confirm);
        // Clicking name and pressing End fixes the focus and caret before the screenshot, so the
        // image can match the reference.
        IS::click(*d.name);
        IS::press_key(d, vk::end);
        // Taken while the dialog is still modal, before Enter closes it.
        screenshot = Application::instance().screenshot(d);
        IS::press_key(d, vk::enter); // the default button
    });

    // show_modal runs the driver and returns the result of the button that closed the dialog.
    EXPECT_EQ(dialog.show_modal(), mrOk);
    EXPECT_EQ(dialog.name->text(), "Kim 김철수");
    EXPECT_EQ(dialog.memo->text(), "VIP 고객");
    EXPECT_EQ(dialog.region->text(), "부산");
    EXPECT_TRUE(dialog.company->checked());
    EXPECT_FALSE(dialog.person->checked());
    EXPECT_TRUE(dialog.mail->checked());
    EXPECT_EQ(dialog.products->sel_count(), 2);
    EXPECT_TRUE(dialog.products->selected(1));
    EXPECT_TRUE(dialog.products->selected(3));
    EXPECT_EQ(asked, "입력한 내용으로\r\n등록하시겠습니까?");
    EXPECT_EQ(dialog.status->panel_text(1), "예");

    const auto& log = app.modal_log();
    // Exactly two modal runs. The nested message box finishes first, so it is entry 0, and the
    // dialog is entry 1.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "message_box");
    EXPECT_EQ(log[0].result, mrYes);
    EXPECT_TRUE(log[0].driven);
    EXPECT_EQ(log[1].kind, "form");
    EXPECT_EQ(log[1].caption, "고객 정보");
    EXPECT_EQ(log[1].result, mrOk);

    ASSERT_FALSE(screenshot.empty());
    // Compares the screenshot taken inside the driver with the stored reference image.
    EXPECT_TRUE(tavlo::test::matches_golden_png(screenshot, golden("customer_dialog.png")));
}

TEST_F(UiTest, ControlStatesLookRight)
{
    // A plain, non-modal form: it is shown and screenshotted directly, with no modal driver.
    Form form;
    form.set_caption("Controls");
    form.set_border_style(BorderStyle::tool_window);
    form.set_client_size(420, 250);
    form.set_color(clWhite);
    Font f("Verdana", 8);
    form.set_font(f);
    auto& normal = form.add<Button>();
    normal.set_caption("&Normal");
    normal.set_bounds(10, 10, 80, 25);
    auto& disabled = form.add<Button>();
    disabled.set_caption("Disabled");
    disabled.set_bounds(100, 10, 80, 25);
    disabled.set_enabled(false);
    auto& def = form.add<Button>();
    def.set_caption("Default");
    def.set_default(true);
    def.set_bounds(190, 10, 80, 25);
    auto& edit = form.add<Edit>();
    edit.set_bounds(10, 45, 170, 21);
    edit.set_text("selected text");
    auto& off = form.add<Edit>();
    off.set_bounds(190, 45, 170, 21);
    off.set_text("disabled edit");
    off.set_enabled(false);
    auto& c1 = form.add<CheckBox>();
    c1.set_caption("Checked");
    c1.set_checked(true);
    c1.set_bounds(10, 76, 100, 17);
    auto& c2 = form.add<CheckBox>();
    c2.set_caption("Disabled");
    c2.set_enabled(false);
    c2.set_bounds(120, 76, 100, 17);
    auto& r1 = form.add<RadioButton>();
    r1.set_caption("One");
    r1.set_checked(true);
    r1.set_bounds(230, 76, 60, 17);
    auto& r2 = form.add<RadioButton>();
    r2.set_caption("Two");
    r2.set_bounds(300, 76, 60, 17);
    auto& list = form.add<ListBox>();
    list.set_bounds(10, 102, 120, 70);
    for (const char* item : { "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta" })
        list.add_item(item);
    // Selects "Beta" so the list shows a selected row.
    list.set_item_index(1);
    auto& combo = form.add<ComboBox>();
    combo.set_style(ComboStyle::drop_down_list);
    combo.set_bounds(140, 102, 120, 21);
    combo.add_item("First choice");
    combo.set_item_index(0);
    auto& wrap = form.add<Label>();
    // With auto size off, the label keeps its 120 x 44 bounds and word wrap breaks the caption
    // inside them.
    wrap.set_auto_size(false);
    wrap.set_word_wrap(true);
    wrap.set_alignment(HAlign::center);
    wrap.set_bounds(140, 130, 120, 44);
    wrap.set_caption("A centred label that wraps onto lines");
    auto& panel = form.add<Panel>();
    panel.set_bevel_outer(Bevel::lowered);
    panel.set_caption("Lowered panel");
    panel.set_bounds(270, 102, 140, 30);
    auto& circle = form.add<Shape>();
    circle.set_shape(ShapeType::circle);
    circle.set_brush(Brush { rgb_colour(255, 200, 60), BrushStyle::solid });
    circle.set_bounds(280, 140, 40, 40);
    auto& round = form.add<Shape>();
    round.set_shape(ShapeType::round_rect);
    round.set_pen(Pen { rgb_colour(0, 120, 140), 2, PenStyle::solid });
    round.set_bounds(330, 140, 80, 40);
    auto& status = form.add<StatusBar>();
    status.add_panel(120, "Page 1 of 1");
    status.add_panel(50, "100%", HAlign::center);
    form.show();
    // The first screenshot is taken with the list focused, before focus moves to the edit.
    list.set_focus();
    const auto list_png = Application::instance().screenshot(form);
    edit.set_focus();
    edit.set_sel_start(0);
    // Selects the first 8 characters, "selected", so the reference image shows a selection in the
    // focused edit.
    edit.set_sel_length(8);
    EXPECT_TRUE(tavlo::test::matches_golden_png(
        Application::instance().screenshot(form), golden("control_states.png")));
    // The focus and selection change must alter the pixels; otherwise the two captures would be
    // equal.
    EXPECT_NE(list_png, Application::instance().screenshot(form));
}

TEST_F(UiTest, MessageBoxLooksRight)
{
    // Built and shown directly, not through message_box, so no modal driver runs. capture()
    // supplies the picture that is compared.
    MessageBoxForm box(
        "지정한 파일이 존재 합니다. 덮어 쓰시겠습니까?", "엑셀파일저장", MessageButtons::ok_cancel);
    box.show();
    EXPECT_TRUE(tavlo::test::matches_golden_png(box.capture().save_png(), golden("message_box.png")));
}

TEST_F(UiTest, SaveDialogListsTheFolderAndAppendsTheFilterExtension)
{
    tavlo::test::TempDir folder;
    // One file matches the first filter, one matches only the second, and a subfolder tests how
    // folders are listed.
    std::ofstream(folder.path() / "a.xls") << "x";
    std::ofstream(folder.path() / "b.txt") << "x";
    std::filesystem::create_directory(folder.path() / "sub");

    SaveDialog dialog;
    dialog.initial_dir = folder.path().string();
    // Description and pattern alternate between bars, and the patterns are upper case. The
    // expected listing shows that the first filter is active and that it matches "a.xls"
    // regardless of case.
    dialog.filter = "Excel files (*.xls)|*.XLS|Text files (*.txt)|*.TXT";
    // The expected result "report.XLS" shows that the extension is taken from the active filter's
    // pattern, not from this value.
    dialog.default_ext = "xls";
    std::vector<std::string> listed;
    Application::instance().set_modal_driver([&](Form& f) {
        auto& d = dynamic_cast<SaveDialogForm&>(f);
        // Reads the list before typing, so it records what the dialog showed on opening: the
        // folder in brackets first, then only files matching the filter.
        for (int i = 0; i < d.file_list().count(); ++i)
            listed.push_back(d.file_list().item_text(i));
        IS::type(d.file_name_edit(), "report");
        IS::click(d.save_button());
    });
    // execute returns true because the driver pressed the save button.
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(listed, (std::vector<std::string> { "[sub]", "a.xls" }));
    EXPECT_EQ(dialog.file_name, (folder.path() / "report.XLS").string());
    // The last log entry records the save dialog and the full path it returned.
    EXPECT_EQ(Application::instance().modal_log().back().kind, "save_dialog");
    EXPECT_EQ(Application::instance().modal_log().back().text, dialog.file_name);
}

} // namespace
} // namespace tavlo::ui
