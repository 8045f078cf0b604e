/*
 * Checks how each grid editor-properties class turns a cell value into display text and turns
 * typed edit text back into a value, plus the flags, toggling, mask checks, cloning and change
 * callbacks they expose. Small factory helpers build configured editors; the two parameterised
 * suites call a fresh editor per row under Korean format settings held for the test body. A
 * display row compares `display_text` with an expected string. A parse row either compares
 * `parse_edit_text` with a value or expects a `GridError` whose message contains a given fragment.
 * The date test also flips a static switch on `DateEditProperties` and sets it back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/format_settings_scope.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/combo_box_properties.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/date_edit_properties.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/grid/image_combo_box_properties.h"
#include "platform/grid/mask_edit_properties.h"
#include "platform/grid/radio_group_properties.h"
#include "platform/grid/text_edit_properties.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

using Factory = std::function<std::unique_ptr<EditProperties>()>;

// `Factory` is a `std::function`, so argument-free helpers like this one can be listed in the case
// tables directly, while helpers that take arguments are wrapped in lambdas.
std::unique_ptr<EditProperties> text()
{
    return std::make_unique<TextEditProperties>();
}

// The part after the semicolon formats negative amounts; the `CurrencyNegative` row shows it
// rounding -1234.567 to "-1,234.57".
std::unique_ptr<EditProperties> currency(const std::string& format = ",0.##;-,0.##")
{
    auto p = std::make_unique<CurrencyEditProperties>();
    p->set_display_format(format);
    return p;
}

std::unique_ptr<EditProperties> check(CheckBoxProperties::NullStyle null_style)
{
    auto p = std::make_unique<CheckBoxProperties>();
    p->set_null_style(null_style);
    return p;
}

std::unique_ptr<EditProperties> mask(MaskEditProperties::MaskKind kind, const std::string& edit_mask)
{
    auto p = std::make_unique<MaskEditProperties>();
    p->set_mask_kind(kind);
    p->set_edit_mask(edit_mask);
    return p;
}

// Defaults to the date-only kind, which shows no time part even when the value carries one.
std::unique_ptr<EditProperties> date(DateEditProperties::Kind kind = DateEditProperties::Kind::Date)
{
    auto p = std::make_unique<DateEditProperties>();
    p->set_date_kind(kind);
    return p;
}

// Mixes text-valued and integer-valued items so the rows can check caption lookup,
// case-insensitive matching and matching the text "1" against the integer 1.
std::unique_ptr<EditProperties> radio()
{
    auto p = std::make_unique<RadioGroupProperties>();
    p->add_item("예", Value::from_text("Y"));
    p->add_item("아니오", Value::from_text("N"));
    p->add_item("One", Value::from_integer(1));
    return p;
}

// The list style decides whether text outside the two items is refused (`FixedList`) or kept
// (`EditList`).
std::unique_ptr<EditProperties> combo(ComboBoxProperties::ListStyle style)
{
    auto p = std::make_unique<ComboBoxProperties>();
    p->set_items({ "Seoul", "Busan" });
    p->set_drop_down_list_style(style);
    return p;
}

// Both rows map an integer value to a description; a value with no item is shown as its own text,
// and unknown text is refused on parse.
std::unique_ptr<EditProperties> image_combo()
{
    auto p = std::make_unique<ImageComboBoxProperties>();
    p->add_item(0, Value::from_integer(1), "입금");
    p->add_item(1, Value::from_integer(2), "출금");
    return p;
}

// Builds a date value with the remaining time fields zero, so parsed dates without a time compare
// equal to `date_value(y, m, d)`.
Value date_value(int y, int m, int d, int hh = 0, int mm = 0)
{
    return Value::from_date(base::encode_date_time({ y, m, d, hh, mm, 0, 0 }));
}

// One display row: `name` labels the generated test, `make` builds a new editor, and `expected` is
// the exact text `display_text(value)` must return.
struct DisplayCase {
    const char* name;
    Factory make;
    Value value;
    std::string expected;
};

// Lets googletest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class DisplayTextTest : public testing::TestWithParam<DisplayCase> { };

TEST_P(DisplayTextTest, ShowsTheValueAsTheEditorDoes)
{
    // Every row is checked under Korean settings, so separators and date layout do not depend on
    // the machine running the tests.
    base::FormatSettingsScope scope(base::FormatSettings::korean());
    const DisplayCase& c = GetParam();
    // A new editor is built for each row, so no setting leaks from one row to the next.
    EXPECT_EQ(c.make()->display_text(c.value), c.expected);
}

using NS = CheckBoxProperties::NullStyle;
using MK = MaskEditProperties::MaskKind;
using LS = ComboBoxProperties::ListStyle;

// Currency values are stored scaled by 10000: 12345000 is 1234.5 and shows as "1,234.5" because
// "##" drops trailing zeros. An empty format still shows two places, so 15000 becomes "1.50". Text
// that cannot be read as a number or date is shown unchanged. With `NullStyle::Unchecked` a null
// shows as "False"; with `GrayedChecked` it shows as empty. A mask with 0 in its second field
// stores no literals, so "1234567" is shown with its dash restored; a value shorter than the mask
// is shown as it is.
INSTANTIATE_TEST_SUITE_P(Editors, DisplayTextTest,
    testing::Values(DisplayCase { "TextNull", text, Value(), "" },
        DisplayCase { "TextHangul", text, Value::from_text("서울 지점"), "서울 지점" },
        DisplayCase { "TextNumber", text, Value::from_float(1.5), "1.5" },
        DisplayCase {
            "CurrencyThousands", [] { return currency(); }, Value::from_currency(12345000), "1,234.5" },
        DisplayCase {
            "CurrencyNegative", [] { return currency(); }, Value::from_currency(-12345670), "-1,234.57" },
        DisplayCase { "CurrencyZero", [] { return currency(); }, Value::from_currency(0), "0" },
        DisplayCase { "CurrencyNull", [] { return currency(); }, Value(), "" },
        DisplayCase { "CurrencyFromText", [] { return currency(); }, Value::from_text("1500"), "1,500" },
        DisplayCase { "CurrencyUnreadableText", [] { return currency(); }, Value::from_text("n/a"), "n/a" },
        DisplayCase {
            "CurrencyWon", [] { return currency("#,##0원"); }, Value::from_integer(1500), "1,500원" },
        DisplayCase {
            "CurrencyDecimalPlaces", [] { return currency(""); }, Value::from_currency(15000), "1.50" },
        DisplayCase { "CheckTrue", [] { return check(NS::Unchecked); }, Value::from_bool(true), "True" },
        DisplayCase { "CheckFalse", [] { return check(NS::Unchecked); }, Value::from_bool(false), "False" },
        DisplayCase { "CheckNullUnchecked", [] { return check(NS::Unchecked); }, Value(), "False" },
        DisplayCase { "CheckNullGrayed", [] { return check(NS::GrayedChecked); }, Value(), "" },
        DisplayCase {
            "CheckTextTrue", [] { return check(NS::Unchecked); }, Value::from_text("true"), "True" },
        DisplayCase { "MaskLiteralsPutBack", [] { return mask(MK::Standard, "000-0000;0;_"); },
            Value::from_text("1234567"), "123-4567" },
        DisplayCase { "MaskLiteralsStored", [] { return mask(MK::Standard, "000-0000;1;_"); },
            Value::from_text("123-4567"), "123-4567" },
        DisplayCase { "MaskShortValue", [] { return mask(MK::Standard, "000-0000;0;_"); },
            Value::from_text("12"), "12" },
        DisplayCase {
            "MaskRegExpr", [] { return mask(MK::RegExpr, "[0-9]+"); }, Value::from_text("42"), "42" },
        DisplayCase { "DateShort", [] { return date(); }, date_value(2024, 1, 15, 13, 5), "2024-01-15" },
        DisplayCase { "DateTimeKind", [] { return date(DateEditProperties::Kind::DateTime); },
            date_value(2024, 1, 15, 13, 5), "2024-01-15 13:05:00" },
        DisplayCase { "DateTimeKindMidnight", [] { return date(DateEditProperties::Kind::DateTime); },
            date_value(2024, 1, 15), "2024-01-15" },
        DisplayCase { "DateNull", [] { return date(); }, Value(), "" },
        DisplayCase { "DateFromText", [] { return date(); }, Value::from_text("20240115"), "2024-01-15" },
        DisplayCase { "DateUnreadableText", [] { return date(); }, Value::from_text("soon"), "soon" },
        DisplayCase { "HyperLink", [] { return std::make_unique<HyperLinkEditProperties>(); },
            Value::from_text("http://a.kr"), "http://a.kr" },
        DisplayCase { "RadioCaption", radio, Value::from_text("N"), "아니오" },
        DisplayCase { "RadioNumberMatchesText", radio, Value::from_text("1"), "One" },
        DisplayCase { "RadioNoItem", radio, Value::from_text("X"), "" },
        DisplayCase { "ComboText", [] { return combo(LS::FixedList); }, Value::from_text("Seoul"), "Seoul" },
        DisplayCase { "ImageComboDescription", image_combo, Value::from_integer(2), "출금" },
        DisplayCase { "ImageComboUnknownShowsValue", image_combo, Value::from_integer(7), "7" }),
    tavlo::test::RowName());

// The short date format's slashes are shown as the configured date separator, giving "2024.03.09".
// With process formats turned off, the ISO layout is used instead.
TEST(DisplayTextTest, DatesFollowTheProcessShortDateFormat)
{
    base::FormatSettings settings = base::FormatSettings::korean();
    settings.short_date_format = "yyyy/MM/dd";
    settings.date_separator = '.';
    base::FormatSettingsScope scope(settings);
    EXPECT_EQ(date()->display_text(date_value(2024, 3, 9)), "2024.03.09");

    DateEditProperties::set_use_process_formats(false);
    EXPECT_EQ(date()->display_text(date_value(2024, 3, 9)), "2024-03-09");
    // The switch is static and shared by every date editor in the process, so it is turned back on
    // for the tests that run after this one.
    DateEditProperties::set_use_process_formats(true);
}

// One parse row. When `error` is empty, `expected` is the value that must come back; otherwise
// `expected` is unused.
struct ParseCase {
    const char* name;
    Factory make;
    std::string text;
    Value expected;
    // Non-empty: the text is refused with a message holding this.
    std::string error = {};
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseEditTextTest : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseEditTextTest, TurnsEditTextIntoAValue)
{
    base::FormatSettingsScope scope(base::FormatSettings::korean());
    const ParseCase& c = GetParam();
    auto editor = c.make();
    // Rows without an error fragment only compare values. Any exception thrown here fails the
    // test.
    if (c.error.empty()) {
        EXPECT_EQ(editor->parse_edit_text(c.text), c.expected);
        return;
    }
    try {
        editor->parse_edit_text(c.text);
        // Reached only if the text was accepted when it should have been refused.
        ADD_FAILURE() << "accepted " << c.text;
    } catch (const GridError& e) {
        // Only a substring of the message is checked, so the wording around the number or name can
        // change without breaking the rows.
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
}

// A limit of three lets the rows show that the limit counts characters: "가나다" is three characters
// but nine bytes in UTF-8, and it is accepted.
std::unique_ptr<EditProperties> limited_text()
{
    auto p = std::make_unique<TextEditProperties>();
    p->set_max_length(3);
    return p;
}

// With a minimum of 12.5, "12" is refused and "12.5" is accepted as 125000 in the scaled currency
// form.
std::unique_ptr<EditProperties> limited_currency()
{
    auto p = std::make_unique<CurrencyEditProperties>();
    p->set_min_value(12.5);
    return p;
}

INSTANTIATE_TEST_SUITE_P(Editors, ParseEditTextTest,
    testing::Values(ParseCase { "TextKeepsBlanks", text, " a ", Value::from_text(" a ") },
        ParseCase { "TextMaxLengthCountsCharacters", limited_text, "가나다", Value::from_text("가나다") },
        ParseCase { "TextTooLong", limited_text, "abcd", {}, "longer than 3" },
        ParseCase {
            "CurrencyThousands", [] { return currency(); }, "1,234.5", Value::from_currency(12345000) },
        ParseCase { "CurrencyBlankIsNull", [] { return currency(); }, "  ", Value() },
        ParseCase { "CurrencyGarbage", [] { return currency(); }, "12x", {}, "not a valid currency" },
        ParseCase { "CurrencyBelowMinimum", limited_currency, "12", {}, "at least 12.5" },
        ParseCase { "CurrencyAtMinimum", limited_currency, "12.5", Value::from_currency(125000) },
        ParseCase { "CheckDisplayText", [] { return check(NS::Unchecked); }, "true", Value::from_bool(true) },
        ParseCase { "CheckNumber", [] { return check(NS::Unchecked); }, "0", Value::from_bool(false) },
        ParseCase { "CheckBlankUnchecked", [] { return check(NS::Unchecked); }, "", Value::from_bool(false) },
        ParseCase { "CheckGarbage", [] { return check(NS::Unchecked); }, "maybe", {}, "check box" },
        ParseCase { "MaskTypedWithoutLiterals", [] { return mask(MK::Standard, "000-0000;0;_"); }, "1234567",
            Value::from_text("1234567") },
        ParseCase { "MaskTypedWithLiterals", [] { return mask(MK::Standard, "000-0000;0;_"); }, "123-4567",
            Value::from_text("1234567") },
        ParseCase { "MaskSavesLiterals", [] { return mask(MK::Standard, "000-0000;1;_"); }, "1234567",
            Value::from_text("123-4567") },
        ParseCase {
            "MaskUpperCase", [] { return mask(MK::Standard, ">LL00"); }, "ab12", Value::from_text("AB12") },
        ParseCase { "MaskOptionalDigitsMayBeBlank", [] { return mask(MK::Standard, "0099"); }, "12",
            Value::from_text("12") },
        ParseCase {
            "MaskRequiredMissing", [] { return mask(MK::Standard, "0000"); }, "12", {}, "does not match" },
        ParseCase { "MaskWrongClass", [] { return mask(MK::Standard, "LL"); }, "a1", {}, "does not match" },
        ParseCase { "MaskTooLong", [] { return mask(MK::Standard, "00"); }, "123", {}, "does not match" },
        ParseCase { "MaskHangulIsALetter", [] { return mask(MK::Standard, "LL"); }, "한글",
            Value::from_text("한글") },
        ParseCase { "RegExprMatch", [] { return mask(MK::RegExpr, "[0-9]{3}-[0-9]{4}"); }, "123-4567",
            Value::from_text("123-4567") },
        ParseCase {
            "RegExprWholeText", [] { return mask(MK::RegExprEx, "[0-9]+"); }, "12a", {}, "does not match" },
        ParseCase { "DateIso", [] { return date(); }, "2024-01-15", date_value(2024, 1, 15) },
        ParseCase { "DateCompact", [] { return date(); }, "20240115", date_value(2024, 1, 15) },
        ParseCase {
            "DateWithTime", [] { return date(); }, "2024-01-15 13:05", date_value(2024, 1, 15, 13, 5) },
        ParseCase { "DateGarbage", [] { return date(); }, "2024-13-45", {}, "not a valid date" },
        ParseCase { "DateBlankIsNull", [] { return date(); }, "", Value() },
        ParseCase { "HyperLinkPrefix", [] { return std::make_unique<HyperLinkEditProperties>(); }, "www.a.kr",
            Value::from_text("http://www.a.kr") },
        ParseCase { "HyperLinkScheme", [] { return std::make_unique<HyperLinkEditProperties>(); },
            "mailto:x@a.kr", Value::from_text("mailto:x@a.kr") },
        ParseCase { "RadioCaption", radio, "아니오", Value::from_text("N") },
        ParseCase { "RadioCaptionIgnoringCase", radio, "one", Value::from_integer(1) },
        ParseCase { "RadioValueText", radio, "y", Value::from_text("Y") },
        ParseCase { "RadioUnknown", radio, "maybe", {}, "not one of the items" },
        ParseCase {
            "ComboFixedListItem", [] { return combo(LS::FixedList); }, "busan", Value::from_text("Busan") },
        ParseCase {
            "ComboFixedListRefuses", [] { return combo(LS::FixedList); }, "Incheon", {}, "not in the list" },
        ParseCase { "ComboEditListTakesAnything", [] { return combo(LS::EditList); }, "Incheon",
            Value::from_text("Incheon") },
        ParseCase { "ImageComboDescription", image_combo, "출금", Value::from_integer(2) },
        ParseCase { "ImageComboValueText", image_combo, "1", Value::from_integer(1) },
        ParseCase { "ImageComboUnknown", image_combo, "x", {}, "not one of the items" }),
    tavlo::test::RowName());

// Both `create` and `clone` must keep the kind and the exact class name, because the name is what
// identifies the editor type.
TEST(EditPropertiesTest, EachKindReportsItsClassName)
{
    const std::pair<EditorKind, std::string_view> kinds[] = {
        { EditorKind::Text, "TcxTextEditProperties" },
        { EditorKind::Currency, "TcxCurrencyEditProperties" },
        { EditorKind::CheckBox, "TcxCheckBoxProperties" },
        { EditorKind::Mask, "TcxMaskEditProperties" },
        { EditorKind::Date, "TcxDateEditProperties" },
        { EditorKind::HyperLink, "TcxHyperLinkEditProperties" },
        { EditorKind::RadioGroup, "TcxRadioGroupProperties" },
        { EditorKind::ComboBox, "TcxComboBoxProperties" },
        { EditorKind::ImageComboBox, "TcxImageComboBoxProperties" },
    };
    // Checking the clone as well as the original shows that `clone` keeps the concrete type rather
    // than slicing it to the base.
    for (const auto& [kind, name] : kinds) {
        auto editor = EditProperties::create(kind);
        EXPECT_EQ(editor->kind(), kind);
        EXPECT_EQ(editor->class_name(), name);
        auto copy = editor->clone();
        EXPECT_EQ(copy->kind(), kind);
        EXPECT_EQ(copy->class_name(), name);
    }
}

// The table records, for each kind, whether the grid opens a text editor, toggles the value in
// place, or opens a link on a double click.
TEST(EditPropertiesTest, EachKindTellsTheGridHowToEditIt)
{
    struct Row {
        EditorKind kind;
        bool edits_text;
        bool toggles;
        bool opens_link_on_double_click;
    };
    const Row rows[] = {
        { EditorKind::Text, true, false, false },
        { EditorKind::Currency, true, false, false },
        { EditorKind::CheckBox, false, true, false },
        { EditorKind::Mask, true, false, false },
        { EditorKind::Date, true, false, false },
        { EditorKind::HyperLink, true, false, true },
        { EditorKind::RadioGroup, false, false, false },
        { EditorKind::ComboBox, true, false, false },
        { EditorKind::ImageComboBox, false, false, false },
    };
    for (const Row& row : rows) {
        // A separate editor is built only to get the name for the trace, so a failing row shows
        // which class it came from.
        SCOPED_TRACE(EditProperties::create(row.kind)->class_name());
        auto editor = EditProperties::create(row.kind);
        EXPECT_EQ(editor->edits_text(), row.edits_text);
        // `toggled` returns something only for kinds that toggle; in this table that is the check
        // box alone.
        EXPECT_EQ(editor->toggled(Value::from_bool(false)).has_value(), row.toggles);
        EXPECT_EQ(editor->opens_link(false), row.opens_link_on_double_click);
        // No kind opens a link when `opens_link` is called with true.
        EXPECT_FALSE(editor->opens_link(true));
        EXPECT_EQ(editor->edits_display_text(), row.kind != EditorKind::Currency)
            << "amounts are edited without their display format unless asked";
    }
    // The currency default is overridden by `set_use_display_format_when_editing`, after which the
    // editor also edits its display text.
    CurrencyEditProperties currency;
    currency.set_use_display_format_when_editing(true);
    EXPECT_TRUE(currency.edits_display_text());
}

// The checked, unchecked and grayed values are set to custom text, so the toggle cycle can be read
// straight from the results.
TEST(EditPropertiesTest, ACheckBoxTogglesThroughGrayedWhenAllowed)
{
    CheckBoxProperties box;
    box.set_value_checked(Value::from_text("Y"));
    box.set_value_unchecked(Value::from_text("N"));
    box.set_value_grayed(Value::from_text("?"));
    auto next = [&](const char* value) { return box.toggled(Value::from_text(value)).value().to_text(); };
    EXPECT_EQ(next("N"), "Y");
    EXPECT_EQ(next("Y"), "N");
    // Without `allow_grayed`, a grayed value moves on to checked, and checked and unchecked swap.
    EXPECT_EQ(next("?"), "Y") << "grayed no longer allowed";
    box.set_allow_grayed(true);
    // With grayed allowed the order becomes checked, grayed, unchecked, then checked again.
    EXPECT_EQ(next("Y"), "?");
    EXPECT_EQ(next("?"), "N");
    EXPECT_EQ(next("N"), "Y");
}

// A mask that fails to compile is refused with `GridError` and leaves the previous mask in place;
// a 5000-character mask is refused too.
TEST(EditPropertiesTest, ABadMaskIsRefusedAndTheOldOneKept)
{
    MaskEditProperties editor;
    editor.set_mask_kind(MaskEditProperties::MaskKind::RegExpr);
    editor.set_edit_mask("[0-9]+");
    EXPECT_THROW(editor.set_edit_mask("([0-9]"), GridError);
    EXPECT_EQ(editor.edit_mask(), "[0-9]+");
    EXPECT_THROW(editor.set_edit_mask(std::string(5000, 'a')), GridError);
    // The standard form of "(" is a literal; as a regular expression it is unbalanced.
    editor.set_mask_kind(MaskEditProperties::MaskKind::Standard);
    // As a standard mask "(" is a literal, so this is accepted; read as a regular expression the
    // same text is unbalanced.
    editor.set_edit_mask("(000");
    // Changing the kind re-checks the current mask, and when that fails the kind stays `Standard`.
    EXPECT_THROW(editor.set_mask_kind(MaskEditProperties::MaskKind::RegExpr), GridError);
    EXPECT_EQ(editor.mask_kind(), MaskEditProperties::MaskKind::Standard);
    // The kept standard mask still works: the literal "(" plus three digits parses to the same
    // text.
    EXPECT_EQ(editor.parse_edit_text("(123"), Value::from_text("(123"));
}

TEST(EditPropertiesTest, AGlyphStripMarksACheckBox)
{
    CheckBoxProperties editor;
    EXPECT_FALSE(editor.has_glyph());
    // After a glyph and a glyph count are set, the editor reports a glyph.
    editor.set_glyph(ui::Picture(31, 14));
    editor.set_glyph_count(2);
    EXPECT_TRUE(editor.has_glyph());
    auto copy = editor.clone();
    // The clone is cast back to the check-box type to show that the glyph is copied with it.
    EXPECT_TRUE(static_cast<CheckBoxProperties&>(*copy).has_glyph());
}

TEST(EditPropertiesTest, ChangesAreReportedAndCopiesDoNotReport)
{
    int changes = 0;
    CurrencyEditProperties editor;
    // The callback counts change notifications from the editor.
    editor.set_on_change([&] { ++changes; });
    editor.set_display_format(",0");
    // Setting a format equal to the current one is not reported, so the two format calls and the
    // alignment change add up to 2.
    editor.set_display_format(",0");
    editor.set_alignment_horz(AlignHorz::Right);
    EXPECT_EQ(changes, 2);
    // The copy does not take over the callback, so changing it leaves the count at 2, but it keeps
    // the format and the alignment.
    auto copy = editor.clone();
    copy->set_read_only(true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(copy->display_text(Value::from_integer(1234)), "1,234");
    EXPECT_EQ(copy->alignment_horz(), AlignHorz::Right);
}

} // namespace
} // namespace tavlo::grid
