// The save window: its look in both languages, the column chooser over the
// preview, and saving through the file dialog with the overwrite question,
// driven headless through the modal driver.

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/customer_profile.h"
#include "gerlo/common/language.h"
#include "gerlo/common/log_file.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/special_folders.h"
#include "gerlo/dialogs/column_chooser.h"
#include "gerlo/dialogs/preview_grid.h"
#include "gerlo/dialogs/t_save_form.h"
#include "platform/base/code_page.h"
#include "platform/base/date_format.h"
#include "platform/base/date_time.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box_form.h"
#include "platform/ui/save_dialog_form.h"
#include "tests/gerlo/dialogs/control_windows_test.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using IS = ui::InputSimulator;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes and converts it from the ANSI code page to UTF-8 so that it
// compares with the UTF-8 literals in the tests.
std::string file_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return base::ansi_to_utf8(
        std::string { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() });
}

// Returns each log line's text after the first "] ", with the trailing carriage return of CRLF
// lines dropped and the text converted from ANSI to UTF-8.
std::vector<std::string> log_messages()
{
    std::vector<std::string> messages;
    std::ifstream in(GetLogFileName(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        messages.push_back(base::ansi_to_utf8(line.substr(line.find("] ") + 2)));
    }
    return messages;
}

// A folder nobody may add files to while the object lives: its mode for
// ordinary users, and the immutable flag for root, whom modes do not stop.
class ReadOnlyFolder {
public:
    // Owner read and execute only; if a probe file can still be created, as it can for root, the
    // immutable flag is set as well.
    explicit ReadOnlyFolder(const fs::path& path)
        : m_path(path)
    {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
        if (writable())
            set_immutable(true);
    }
    // The flag is cleared only if this object set it, and full owner rights are restored so the
    // temporary folder can be removed afterwards.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            set_immutable(false);
        fs::permissions(m_path, fs::perms::owner_all);
    }
    // Creates and then deletes a probe file; a failed open means no new file can be added.
    bool writable() const
    {
        const fs::path probe = m_path / ".probe";
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        fs::remove(probe);
        return true;
    }

private:
    // Reads the folder's attribute flags, sets or clears the immutable bit and writes them back;
    // m_immutable becomes true only when turning the bit on succeeded, and it is left alone if the
    // folder cannot be opened or its flags read.
    void set_immutable(bool on)
    {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        ::close(fd);
    }

    fs::path m_path;
    bool m_immutable = false;
};

// The control's windows (control_windows_test.h) with the log switched on.
class SaveFormTest : public test::ControlWindowsTest {
protected:
    // Creating this flag file under the program files folder is what turns the log on, and the
    // log_messages checks depend on it.
    void SetUp() override
    {
        ControlWindowsTest::SetUp();
        const fs::path flag = fs::path(GetProgramFilesFolder()) / "Common Files" / "TavloLog.flag";
        fs::create_directories(flag.parent_path());
        std::ofstream(flag).put('\n');
    }

    // Adds a header of the given editor type under the given band, band 0 by default, and returns
    // the new column's index.
    int column(const std::string& type, const std::string& caption, int band = 0)
    {
        TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = caption;
        header.parent_band_index = band;
        return adapter->AddColumnHeader(header);
    }

    void load_accounts()
    {
        column("Text", "계좌번호");
        column("Text", "고객명");
        column("Currency", "잔액");
        // \x02 separates the two records and \x01 the fields; the literal breaks stop an escape
        // from absorbing the hex digits that follow it.
        adapter->AddRecords("110-234\x01김민수\x01"
                            "1234567\x02"
                            "220-111\x01Lee\x01-2500");
    }

    // Steps for the nested windows of one save.
    static Step choose_file(const std::string& name)
    {
        // Stands in the save dialog: it clears the name, types the given one and presses Save.
        return [name](ui::Form& window) {
            auto& dialog = dynamic_cast<ui::SaveDialogForm&>(window);
            dialog.file_name_edit().set_text({});
            IS::type(dialog.file_name_edit(), name);
            IS::click(dialog.save_button());
        };
    }
    Step answer(ui::ModalResult result)
    {
        // Records "caption: text" for each box so the tests can compare the whole sequence, then
        // presses the given button.
        return [this, result](ui::Form& window) {
            auto& box = dynamic_cast<ui::MessageBoxForm&>(window);
            boxes.push_back(box.caption() + ": " + box.text());
            IS::click(*box.button(result));
        };
    }
    // The save window: click the named buttons, then close it.
    static Step in_save_form(std::vector<std::string> buttons, std::function<void(TSaveForm&)> check = {})
    {
        // The optional check runs before any click; each button may open nested windows, which the
        // steps queued after this one handle, before Close is pressed.
        return [buttons, check](ui::Form& window) {
            auto& form = dynamic_cast<TSaveForm&>(window);
            if (check)
                check(form);
            for (const std::string& name : buttons)
                IS::click(*form.find(name));
            IS::click(*form.find("ImageClose"));
        };
    }

    static std::vector<std::string> items(const ui::ListBox& list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.item_text(i));
        return texts;
    }

    static std::vector<std::string> visible_captions(const grid::BandedTableView& view)
    {
        std::vector<std::string> captions;
        for (const grid::BandedColumn* column : view.visible_columns())
            captions.push_back(column->caption());
        return captions;
    }

    // Box texts in the order they were answered, and a temporary folder for the saved files.
    std::vector<std::string> boxes;
    test::TempDir folder;
};

} // namespace

TEST_F(SaveFormTest, LooksInKoreanAndEnglish)
{
    load_accounts();
    TSaveForm korean(&*form, *adapter);
    EXPECT_EQ(korean.caption(), "저장설정");
    EXPECT_EQ(korean.owner(), &*form);
    EXPECT_EQ(korean.client_width(), 738);
    EXPECT_EQ(korean.find("ImageSaveToExcel")->left(), 312);
    EXPECT_EQ(korean.find("ImageClose")->left(), 675);
    EXPECT_EQ(korean.find("ImageAdd")->left(), 344);
    EXPECT_EQ(korean.find("Label5")->caption(), "저장하시고자 하는 항목을 오른쪽으로 이동하세요.");
    EXPECT_EQ(korean.find("Label8")->caption(), "저장할 항목");
    EXPECT_EQ(korean.font().name(), "굴림");
    EXPECT_FALSE(korean.find_as<ui::Image>("ImageSaveToExcel")->picture().empty());
    EXPECT_FALSE(korean.find_as<ui::Image>("Image1")->picture().empty());

    // The flag is set before the second window is built, so only that window speaks English.
    set_english_flag(true);
    TSaveForm english(nullptr, *adapter);
    EXPECT_EQ(english.caption(), "Setup Save");
    EXPECT_EQ(english.find("ImageSaveToStandard")->left(), 522);
    EXPECT_EQ(english.find("ImageRemove")->left(), 335);
    EXPECT_EQ(english.find("Label9")->caption(), "Column");
    EXPECT_EQ(english.find("Label7")->caption(), "Column for Print");
    EXPECT_EQ(english.find("CheckBox")->left(), 107);
    EXPECT_EQ(english.font().name(), "Verdana");
}

TEST_F(SaveFormTest, WithoutProfilePicturesTheErrorIsShownAndTheWindowStillOpens)
{
    load_accounts();
    set_profile_image_module(nullptr);
    // The first box comes while the window is being built, before the chooser step runs; two more
    // follow from the close button's two faces.
    steps = { answer(ui::mrOk),
        in_save_form({},
            [](TSaveForm& f) {
                // An empty caption shows construction stopped before the caption was set, yet the
                // chosen list still holds all three columns.
                EXPECT_EQ(f.caption(), "") << "the creation stopped at the pictures";
                EXPECT_EQ(f.chosen_list().count(), 3) << "the chooser works";
            }),
        // Pressing and releasing the close button: its two faces are missing too.
        answer(ui::mrOk), answer(ui::mrOk) };
    show_save_form(*adapter, &*form, "", "");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].find("not found"), std::string::npos) << boxes[0];
}

TEST_F(SaveFormTest, TheCheckBoxShowsAndHidesTheChooser)
{
    load_accounts();
    steps.push_back(in_save_form({}, [](TSaveForm& f) {
        // The window starts ticked; unticking shrinks it from 460 to 267.
        EXPECT_TRUE(f.find_as<ui::CheckBox>("CheckBox")->checked()) << "from ItemsetView";
        EXPECT_EQ(f.client_height(), 460);
        IS::click(*f.find("CheckBox"));
        EXPECT_EQ(f.client_height(), 267);
        EXPECT_FALSE(f.find("Body_Panel")->visible());
        EXPECT_EQ(f.find("Bottom_Panel")->top(), 81);
        EXPECT_EQ(f.chosen_list().count(), 3) << "the lists keep their contents";
    }));
    show_save_form(*adapter, &*form, "", "");
}

TEST_F(SaveFormTest, AllCheckColumnsStartAvailableAndShowWhenAdded)
{
    column("Check", "선택");
    column("Check", "승인");
    // The break after \x01 keeps 'f', a hex digit, from joining the escape.
    adapter->AddRecords("true\x01"
                        "false");
    // Both check columns start on the available side with nothing chosen, and the preview shows no
    // column until one is added.
    TSaveForm f(nullptr, *adapter);
    f.PrepareView();
    EXPECT_EQ(items(f.available_list()), (std::vector<std::string> { "선택", "승인" }));
    EXPECT_TRUE(items(f.chosen_list()).empty());
    EXPECT_TRUE(visible_captions(*f.preview().view()).empty());
    f.available_list().set_item_index(1);
    f.ImageAddClick();
    EXPECT_EQ(items(f.chosen_list()), std::vector<std::string> { "승인" });
    EXPECT_EQ(visible_captions(*f.preview().view()), std::vector<std::string> { "승인" });
    // Adding changes only the preview's copy; the control's own grid column stays as it was.
    EXPECT_TRUE(adapter->view()->column(0).visible()) << "the control's grid is not changed";
}

TEST_F(SaveFormTest, UserHiddenColumnsAreAvailableOthersAreNotListed)
{
    load_accounts();
    adapter->view()->column(1).set_visible(false); // hidden by the user
    adapter->view()->column(2).set_visible(false);
    // Column 1 is hidden by the user and so is offered on the available side, while column 2,
    // hidden by the host through initially_visible and then marked, is listed on neither side.
    adapter->column_data(2)->initially_visible = false; // hidden by the host
    adapter->mark_hidden_columns();
    TSaveForm f(nullptr, *adapter);
    f.PrepareView();
    EXPECT_EQ(items(f.available_list()), std::vector<std::string> { "고객명" });
    EXPECT_EQ(items(f.chosen_list()), std::vector<std::string> { "계좌번호" });
}

// With two identical captions, removing chosen entry 1 hides column 1 and not column 0, and adding
// it back shows column 1 again, so each entry stays tied to its own column.
TEST_F(SaveFormTest, DuplicateCaptionsStayApart)
{
    column("Text", "금액");
    column("Text", "금액");
    TSaveForm f(nullptr, *adapter);
    f.PrepareView();
    f.chosen_list().set_item_index(1);
    f.ImageRemoveClick();
    EXPECT_TRUE(f.preview().view()->column(0).visible());
    EXPECT_FALSE(f.preview().view()->column(1).visible()) << "the entry's own column goes";
    f.available_list().set_item_index(0);
    f.ImageAddClick();
    EXPECT_TRUE(f.preview().view()->column(1).visible());
}

// Band A holds a1 and a2 and band B holds b1; A hides only after both of its columns are removed
// and shows again as soon as one comes back.
TEST_F(SaveFormTest, BandsHideOnlyWhenTheyShowNothingChosen)
{
    adapter->view()->band(0).set_caption("A");
    TTavloAdapter::BandHeader second;
    second.caption = "B";
    const int band_b = adapter->AddBandHeader(second);
    column("Text", "a1", 0);
    column("Text", "a2", 0);
    column("Text", "b1", band_b);
    TSaveForm f(nullptr, *adapter);
    f.PrepareView();
    grid::BandedTableView& preview = *f.preview().view();
    f.chosen_list().set_item_index(0);
    f.ImageRemoveClick();
    EXPECT_TRUE(preview.band(0).visible()) << "a2 is still chosen";
    EXPECT_EQ(visible_captions(preview), (std::vector<std::string> { "a2", "b1" }));
    f.chosen_list().set_item_index(0);
    f.ImageRemoveClick();
    EXPECT_FALSE(preview.band(0).visible());
    // After both removals the available list is a1, a2, so index 1 brings back a2.
    f.available_list().set_item_index(1);
    f.ImageAddClick();
    EXPECT_TRUE(preview.band(0).visible());
    EXPECT_EQ(visible_captions(preview), (std::vector<std::string> { "a2", "b1" }));
}

TEST_F(SaveFormTest, ProposesAFolderAndNameFromTheGridNameAndDate)
{
    adapter->settings().default_path = (folder.path() / "Data").string();
    // "A/B" loses its slash and gives the subfolder "AB", which is created; the proposed name is
    // that folder, "AB", today's yyyymmdd date and the extension.
    adapter->settings().grid_name = "A/B";
    TSaveForm f(nullptr, *adapter);
    f.set_default_path(adapter->settings().default_path);
    f.set_grid_name("A/B");
    f.ProposeFileName(".xls");
    const std::string proposed_folder = (folder.path() / "Data" / "AB").string() + "/";
    EXPECT_EQ(f.save_dialog().initial_dir, proposed_folder);
    EXPECT_EQ(f.save_dialog().file_name,
        proposed_folder + "AB" + base::format_date_time("yyyymmdd", base::now()) + ".xls");
    EXPECT_TRUE(fs::is_directory(proposed_folder));

    // A grid name never leads out of the folder; an empty one adds none.
    f.set_grid_name("..");
    f.ProposeFileName(".txt");
    EXPECT_EQ(f.save_dialog().initial_dir, (folder.path() / "Data" / "__").string() + "/");
    f.set_grid_name("");
    f.ProposeFileName(".txt");
    EXPECT_EQ(f.save_dialog().initial_dir, (folder.path() / "Data").string() + "/");

    // This form never had set_default_path called, so the settings' path alone does not lead to a
    // proposal.
    TSaveForm without(nullptr, *adapter);
    without.save_dialog().file_name = "kept";
    without.ProposeFileName(".xls");
    EXPECT_EQ(without.save_dialog().file_name, "kept") << "no DefaultPath, no proposal";
}

TEST_F(SaveFormTest, SavesEachKindAndAsksBeforeOverwriting)
{
    load_accounts();
    adapter->settings().default_path = folder.path().string();
    adapter->settings().grid_name = "거래";
    adapter->column_data(2)->save_filter = "n";
    const fs::path report = folder.path() / "거래" / "report.xls";
    const fs::path text = folder.path() / "거래" / "list.csv";
    const fs::path fixed = folder.path() / "거래" / "fixed.txt";
    // Trace: Excel saves "report" and is answered with OK; a second Excel click with "report"
    // raises the overwrite question, Cancel reopens the dialog, "report.xls" raises it again and
    // is answered OK, and then the completion box; Text saves "list.csv" and Standard saves
    // "fixed", each followed by a completion box.
    steps = { in_save_form(
                  { "ImageSaveToExcel", "ImageSaveToExcel", "ImageSaveToText", "ImageSaveToStandard" }),
        choose_file("report"), answer(ui::mrOk),
        // The same name again: Cancel on the question reopens the dialog.
        choose_file("report"), answer(ui::mrCancel), choose_file("report.xls"), answer(ui::mrOk),
        answer(ui::mrOk), choose_file("list.csv"), answer(ui::mrOk), choose_file("fixed"), answer(ui::mrOk) };
    // The condition's \x01 becomes a <br> in the sheet's heading cell.
    show_save_form(*adapter, &*form, "조회\x01기간", "");

    EXPECT_EQ(boxes,
        (std::vector<std::string> { "엑셀파일저장: 저장이 완료되었습니다.",
            "엑셀파일저장: 지정한 파일이 존재 합니다. 덮어 쓰시겠습니까?",
            "엑셀파일저장: 지정한 파일이 존재 합니다. 덮어 쓰시겠습니까?",
            "엑셀파일저장: 저장이 완료되었습니다.", "텍스트파일저장: 저장이 완료되었습니다.",
            "컬럼별표준포맷저장: 저장이 완료되었습니다." }));
    const std::string sheet = file_text(report);
    EXPECT_NE(sheet.find(">거래</TD>"), std::string::npos) << "the grid name is the title";
    EXPECT_NE(sheet.find(">조회<br>기간</TD>"), std::string::npos);
    // The text file writes header and rows with a '|' after every field and CRLF line ends.
    EXPECT_EQ(file_text(text), "계좌번호|고객명|잔액|\r\n110-234|김민수|1234567|\r\n220-111|Lee|-2500|\r\n");
    // The fixed format keeps a '|' header, but each row field is right-aligned to the widest value
    // in its column, with a Korean syllable counting two, so "Lee" gets three spaces before it and
    // "-2500" two.
    EXPECT_EQ(file_text(fixed), "계좌번호|고객명|잔액|\r\n110-234김민수1234567\r\n220-111   Lee  -2500\r\n");

    const std::vector<std::string> log = log_messages();
    const auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    // The log keeps the name as typed, so "report" is logged twice before the extension is added
    // and "fixed" is logged without ".txt".
    EXPECT_EQ(count("파일명 : " + (folder.path() / "거래" / "report").string()), 2);
    EXPECT_EQ(count("파일명 : " + report.string()), 1);
    EXPECT_EQ(count("Text 파일명 : " + text.string()), 1) << "a name with an extension keeps it";
    EXPECT_EQ(count("StdText 파일명 : " + (folder.path() / "거래" / "fixed").string()), 1);
}

TEST_F(SaveFormTest, SpeaksEnglishWhenTheFlagIsOn)
{
    load_accounts();
    set_english_flag(true);
    const std::string name = (folder.path() / "e.xls").string();
    // The file already exists, so the overwrite question comes before the completion box.
    std::ofstream(name) << "earlier";
    steps
        = { in_save_form({ "ImageSaveToStandard" }), choose_file(name), answer(ui::mrOk), answer(ui::mrOk) };
    show_save_form(*adapter, &*form, "", "");
    EXPECT_EQ(boxes,
        (std::vector<std::string> {
            "Save (General Format): Selected file is already exist. do you want to overwrite it?",
            "Save (General Format): Save complete." }));
}

TEST_F(SaveFormTest, FailuresAreShownAndTheEarlierFileStays)
{
    load_accounts();
    // Three hundred extra rows push the sheet well past the 4 KB file-size limit set below.
    for (int i = 0; i < 300; ++i)
        adapter->AddRecords("0123456789012345678901234567890123456789\x01x\x01"
                            "1");
    const fs::path earlier = folder.path() / "grid.xls";
    std::ofstream(earlier) << "earlier";
    fs::create_directory(folder.path() / "gone");
    steps = { in_save_form({ "ImageSaveToExcel", "ImageSaveToText" }),
        // A write that fails part-way (the file may not grow past 4 KB).
        [&](ui::Form& window) {
            rlimit saved {};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit limit = saved;
            limit.rlim_cur = 4096;
            // SIGXFSZ is ignored so that going over the limit makes the write fail instead of
            // killing the process.
            auto* previous = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
            choose_file(earlier.string())(window);
            // The two nested boxes appear before the queued Text step runs, so their handlers go
            // to the front; the limit and the signal handler are restored before the failure box
            // is answered, so later writes are not affected.
            steps.push_front([saved, previous, this](ui::Form& box) {
                answer(ui::mrOk)(box); // the overwrite question
                steps.push_front([saved, previous, this](ui::Form& failure) {
                    setrlimit(RLIMIT_FSIZE, &saved);
                    std::signal(SIGXFSZ, previous);
                    answer(ui::mrOk)(failure);
                });
            });
        },
        // A folder that vanished before the save.
        [&](ui::Form& window) {
            // Clicking Save only closes the dialog, so the folder is removed before the window
            // writes the file.
            choose_file((folder.path() / "gone" / "a.txt").string())(window);
            fs::remove(folder.path() / "gone");
        },
        answer(ui::mrOk) };
    show_save_form(*adapter, &*form, "", "");

    // Boxes: the overwrite question, the Excel failure without a number and the text failure
    // marked (2).
    ASSERT_EQ(boxes.size(), 3u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1], "엑셀파일저장: 저장중 예외가 발생하였습니다.\r\n\r\n저장파일을 확인하시기 바랍니다.");
    EXPECT_EQ(
        boxes[2], "텍스트파일저장: 저장중 예외가 발생하였습니다(2).\r\n\r\n저장파일을 확인하시기 바랍니다.");
    // The failed overwrite left the earlier file's content in place.
    EXPECT_EQ(file_text(earlier), "earlier");
    const std::vector<std::string> log = log_messages();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
        [](const std::string& line) { return line.rfind("ExcelFileSaveException : ", 0) == 0; }));
}

TEST_F(SaveFormTest, AReadOnlyFolderShowsTheFailureAndKeepsTheEarlierFile)
{
    load_accounts();
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    std::ofstream(locked / "grid.xls") << "earlier";
    ReadOnlyFolder read_only(locked);
    // If even the immutable flag cannot stop writes here, the test stops, because it could not
    // create the failure.
    ASSERT_FALSE(read_only.writable()) << "this file system lets nobody make a folder read-only";
    steps = { in_save_form({ "ImageSaveToExcel" }), choose_file((locked / "grid.xls").string()),
        answer(ui::mrOk), answer(ui::mrOk) };
    show_save_form(*adapter, &*form, "", "");
    // A folder where no file can be created gives the failure marked (1), unlike the part-way
    // failure with no number.
    EXPECT_EQ(boxes.back(),
        "엑셀파일저장: 저장중 예외가 발생하였습니다(1).\r\n\r\n저장파일을 확인하시기 바랍니다.");
    EXPECT_EQ(file_text(locked / "grid.xls"), "earlier");
}
