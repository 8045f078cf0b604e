// The search dialog's own rules: date normalisation, the panel an editor
// chooses, the customer profiles' looks and the pressed search picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/language.h"
#include "gerlo/dialogs/normalize_date_text.h"
#include "gerlo/dialogs/search_dialog.h"
#include "gerlo/dialogs/t_form_search.h"
#include "platform/grid/banded_table_view.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/support/grid_form.h"
#include "tests/support/named_rows.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// One case for NormalizeDateText: the text as typed, the separator asked for and the text it must
// come back as, with name labelling the instantiated case.
struct DateRow {
    const char* name;
    const char* typed;
    char separator;
    const char* expected;
};

class NormalizeDate : public testing::TestWithParam<DateRow> { };

// Taken together the rows fix the rule: slashes, backslashes and dashes all become the requested
// separator, and exactly eight characters that are all digits are split four, two, two; seven
// digits, empty text and an eight-character text that already holds separators all come back
// unchanged.
TEST_P(NormalizeDate, RewritesSeparatorsAndSplitsEightDigits)
{
    EXPECT_EQ(NormalizeDateText(GetParam().typed, GetParam().separator), GetParam().expected);
}

// Worked case: "20240131" with '.' splits into 2024, 01 and 31 and gives "2024.01.31", while
// "2024013" has only seven digits and is left alone.
const DateRow date_rows[] = {
    { "EightDigitsWithDash", "20240131", '-', "2024-01-31" },
    { "SlashesBecomeDash", "2024/01/31", '-', "2024-01-31" },
    { "BackslashesBecomeDash", "2024\\01\\31", '-', "2024-01-31" },
    { "DashesBecomeFullStop", "2024-01-31", '.', "2024.01.31" },
    { "EightDigitsWithFullStop", "20240131", '.', "2024.01.31" },
    { "SevenDigitsStay", "2024013", '.', "2024013" },
    { "EmptyStays", "", '-', "" },
    { "EightCharactersWithSeparatorStay", "24-01-31", '-', "24-01-31" },
};
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeDate, testing::ValuesIn(date_rows), test::RowName());

// Each test starts in Korean whatever the previous test left, and resetting again on teardown
// keeps a test that turns English on from leaking into the next one.
class SearchFormTest : public test::GridFormTest {
protected:
    void SetUp() override
    {
        GridFormTest::SetUp();
        set_english_flag(false);
    }
    void TearDown() override
    {
        set_english_flag(false);
        GridFormTest::TearDown();
    }
};

// A column's editor type decides which search panel opens: text-like editors search by word, check
// and radio editors by true or false, and date and currency editors by range.
TEST_F(SearchFormTest, EditorChoosesThePanel)
{
    make();
    // The adapter must be attached to the fixture's grid and its view set up before any column
    // header can be added.
    TTavloAdapter adapter;
    adapter.AttachGrid(grid);
    adapter.SetupView();
    struct Case {
        const char* type;
        SearchKind kind;
    };
    const Case cases[] = {
        { "Text", SearchKind::word },
        { "Mask", SearchKind::word },
        { "Hyperlink", SearchKind::word },
        { "Check", SearchKind::true_false },
        { "Radio", SearchKind::true_false },
        { "Date", SearchKind::date_range },
        { "Currency", SearchKind::currency_range },
    };
    for (const Case& c : cases) {
        TTavloAdapter::ColumnHeader header;
        header.type = c.type;
        header.caption = c.type;
        // AddColumnHeader returns the new column's index, so focusing that index makes the kind be
        // read from the column that was just added.
        adapter.view()->set_focused_item_index(adapter.AddColumnHeader(header));
        EXPECT_EQ(search_kind_of_focused_column(adapter), c.kind) << c.type;
    }
    // A currency editor over values of another type asks for a word.
    adapter.view()->focused_column()->set_value_type(grid::ValueType::Float);
    EXPECT_EQ(search_kind_of_focused_column(adapter), SearchKind::word);
}

TEST_F(SearchFormTest, ProfileDressesBannerAndLabels)
{
    // Without a profile image module the pictures are reported missing once
    // (a message box) and the texts are still set.
    TFormSearch plain(nullptr);
    // Building the dialog logs exactly one modal event, and the caption check on the next line
    // shows that construction still went on past it.
    EXPECT_EQ(ui::Application::instance().modal_log().size(), 1u);
    EXPECT_EQ(static_cast<ui::Label*>(plain.find("Label2"))->caption(), "검색할 값을 입력해 주십시오.");
    // An unknown profile name must leave the banner colour exactly as it was built.
    const ui::Colour banner = plain.find("Label9")->color();
    plain.set_profile_name("없는은행");
    plain.ApplyProfileLook();
    EXPECT_EQ(plain.find("Label9")->color(), banner);

    TFormSearch dressed(nullptr);
    dressed.set_profile_name("한빛은행");
    // A profile that the image module knows turns the banner white, sizes the top picture to 381
    // by 40 and colours Label7's font.
    dressed.ApplyProfileLook();
    EXPECT_EQ(dressed.find("Label9")->color(), ui::clWhite);
    EXPECT_EQ(dressed.find("FTopImage")->width(), 381);
    EXPECT_EQ(dressed.find("FTopImage")->height(), 40);
    EXPECT_EQ(dressed.find("Label7")->font().color(), ui::rgb_colour(0, 70, 140));
}

TEST_F(SearchFormTest, CloseBoxCancelsAndEnglishMovesPictures)
{
    // The language is read while the dialog is built, so the flag has to be set before
    // construction.
    set_english_flag(true);
    TFormSearch dialog(nullptr);
    EXPECT_EQ(dialog.caption(), "Search");
    EXPECT_EQ(dialog.find("Image4")->left(), 298);
    EXPECT_EQ(dialog.find("Image3")->left(), 314);
    // The driver closes every form as soon as it is shown modally, which is the close-box path,
    // and that has to end in mrCancel.
    ui::Application::instance().set_modal_driver([](ui::Form& form) { form.close(); });
    EXPECT_EQ(dialog.show_modal(), ui::mrCancel);
}

} // namespace
