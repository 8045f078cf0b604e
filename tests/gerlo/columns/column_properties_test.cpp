/*
 * Checks each column properties class of the control: reading and writing its properties through
 * the vtable slots of its dual interface must agree with doing it by name through IDispatch. This
 * is checked for an object taken from a column of make_control and for one made on its own.
 * properties_classes pairs each class with the make_control column that has that editor, its
 * interface ID, a factory and a list of members with a value to put; the suite runs once per
 * entry, named by RowName. A separate test covers how the currency MinValue passes between the
 * editor's double and the host's VT_CY.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gerlo/columns/column_ids.h"
#include "gerlo/columns/i_x_check_column_properties.h"
#include "gerlo/columns/i_x_currency_column_properties.h"
#include "gerlo/columns/i_x_date_column_properties.h"
#include "gerlo/columns/i_x_hyperlink_column_properties.h"
#include "gerlo/columns/i_x_mask_column_properties.h"
#include "gerlo/columns/i_x_text_column_properties.h"
#include "gerlo/columns/t_x_check_column_properties.h"
#include "gerlo/columns/t_x_currency_column_properties.h"
#include "gerlo/columns/t_x_date_column_properties.h"
#include "gerlo/columns/t_x_hyperlink_column_properties.h"
#include "gerlo/columns/t_x_mask_column_properties.h"
#include "gerlo/columns/t_x_text_column_properties.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/currency_edit_properties.h"
#include "tests/gerlo/columns/columns_test_support.h"
#include "tests/support/named_rows.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using namespace tavlo::test;

namespace {

// One row of the suite: a display name, the column, the interface ID to query for the slot calls,
// a factory for an unattached object and the members to compare.
struct PropertiesClass {
    const char* name;
    // The column of make_control that has this editor kind.
    int item;
    const IID* iid;
    ComPtr<IDispatch> (*make_lone)();
    std::vector<SlotMember> (*members)();
};

// Makes a T that belongs to no column and has no editor behind it.
template <class T> ComPtr<IDispatch> lone()
{
    return ComPtr<IDispatch>::adopt(com::make_object<T>());
}

// Each entry names a property, its getter and setter slots, and a value to put; AlignHorz 2 and
// ReadOnly true are put through both paths and compared.
std::vector<SlotMember> check_members()
{
    using I = IXCheckColumnProperties;
    return {
        slot_property(u"NullStyle", &I::get_NullStyle, &I::put_NullStyle, Variant(1)),
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(2)),
        slot_property(u"ReadOnly", &I::get_ReadOnly, &I::put_ReadOnly, Variant(true)),
    };
}

// Values such as AlignHorz 5 and ReadOnly 7 lie outside the usual ranges, so both paths must
// handle the same odd input in the same way.
std::vector<SlotMember> text_members()
{
    using I = IXTextColumnProperties;
    return {
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(5)),
        slot_property(u"AlignVert", &I::get_AlignVert, &I::put_AlignVert, Variant(2)),
        slot_property(u"ReadOnly", &I::get_ReadOnly, &I::put_ReadOnly, Variant(7)),
        slot_property(u"AutoSelect", &I::get_AutoSelect, &I::put_AutoSelect, Variant(false)),
        slot_property(u"HideSelection", &I::get_HideSelection, &I::put_HideSelection, Variant(false)),
        slot_property(u"MaxLength", &I::get_MaxLength, &I::put_MaxLength, Variant(12)),
        slot_property(u"UseLeftAlignmentOnEditing", &I::get_UseLeftAlignmentOnEditing,
            &I::put_UseLeftAlignmentOnEditing, Variant(false)),
        slot_property(u"ValidateOnEnter", &I::get_ValidateOnEnter, &I::put_ValidateOnEnter, Variant(true)),
    };
}

std::vector<SlotMember> hyperlink_members()
{
    using I = IXHyperlinkColumnProperties;
    return {
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(1)),
        slot_property(u"AlignVert", &I::get_AlignVert, &I::put_AlignVert, Variant(2)),
        slot_property(u"ReadOnly", &I::get_ReadOnly, &I::put_ReadOnly, Variant(true)),
        slot_property(u"AutoComplete", &I::get_AutoComplete, &I::put_AutoComplete, Variant(false)),
        slot_property(u"AutoSelect", &I::get_AutoSelect, &I::put_AutoSelect, Variant(false)),
        slot_property(u"LinkColor", &I::get_LinkColor, &I::put_LinkColor, Variant(255)),
        slot_property(u"Prefix", &I::get_Prefix, &I::put_Prefix, Variant(u"ftp://")),
        slot_property(u"SingleClick", &I::get_SingleClick, &I::put_SingleClick, Variant(false)),
        slot_property(u"UseLeftAlignmentOnEditing", &I::get_UseLeftAlignmentOnEditing,
            &I::put_UseLeftAlignmentOnEditing, Variant(false)),
        slot_property(u"ValidateOnEnter", &I::get_ValidateOnEnter, &I::put_ValidateOnEnter, Variant(true)),
    };
}

std::vector<SlotMember> date_members()
{
    using I = IXDateColumnProperties;
    return {
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(1)),
        slot_property(u"AlignVert", &I::get_AlignVert, &I::put_AlignVert, Variant(2)),
        slot_property(u"ReadOnly", &I::get_ReadOnly, &I::put_ReadOnly, Variant(true)),
        slot_property(u"ArrowForYear", &I::get_ArrowForYear, &I::put_ArrowForYear, Variant(false)),
        slot_property(u"ClearButton", &I::get_ClearButton, &I::put_ClearButton, Variant(false)),
        slot_property(u"NowButton", &I::get_NowButton, &I::put_NowButton, Variant(true)),
        slot_property(u"TodayButton", &I::get_TodayButton, &I::put_TodayButton, Variant(false)),
        slot_property(u"DateOnError", &I::get_DateOnError, &I::put_DateOnError, Variant(u"today")),
        slot_property(u"InputKind", &I::get_InputKind, &I::put_InputKind, Variant(u"smart")),
        slot_property(u"Kind", &I::get_Kind, &I::put_Kind, Variant(u"DateTime")),
        slot_property(u"MaxDate", &I::get_MaxDate, &I::put_MaxDate, Variant(u"2030-01-01")),
        slot_property(u"MinDate", &I::get_MinDate, &I::put_MinDate, Variant(u"2000-01-01")),
        slot_property(
            u"PostPopupValeOnTab", &I::get_PostPopupValeOnTab, &I::put_PostPopupValeOnTab, Variant(true)),
        slot_property(u"SaveTime", &I::get_SaveTime, &I::put_SaveTime, Variant(false)),
        slot_property(u"ShowTime", &I::get_ShowTime, &I::put_ShowTime, Variant(false)),
        slot_property(u"UseLeftAlignmentOnEditing", &I::get_UseLeftAlignmentOnEditing,
            &I::put_UseLeftAlignmentOnEditing, Variant(true)),
        slot_property(u"ValidateOnError", &I::get_ValidateOnError, &I::put_ValidateOnError, Variant(true)),
        slot_property(
            u"YearsInMonthList", &I::get_YearsInMonthList, &I::put_YearsInMonthList, Variant(false)),
    };
}

// The pattern "[0-9" and the mixed-case "regexprEX" are put as they stand, so whatever each path
// makes of them must match.
std::vector<SlotMember> mask_members()
{
    using I = IXMaskColumnProperties;
    return {
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(2)),
        slot_property(u"AlignVert", &I::get_AlignVert, &I::put_AlignVert, Variant(1)),
        slot_property(u"AlwaysShowBlanksAndLiterals", &I::get_AlwaysShowBlanksAndLiterals,
            &I::put_AlwaysShowBlanksAndLiterals, Variant(true)),
        slot_property(u"CaseInsensitive", &I::get_CaseInsensitive, &I::put_CaseInsensitive, Variant(true)),
        slot_property(u"EchoMode", &I::get_EchoMode, &I::put_EchoMode, Variant(u"eye")),
        slot_property(u"EditMask", &I::get_EditMask, &I::put_EditMask, Variant(u"[0-9")),
        slot_property(u"HideSelection", &I::get_HideSelection, &I::put_HideSelection, Variant(false)),
        slot_property(u"IgnoreMaskBlank", &I::get_IgnoreMaskBlank, &I::put_IgnoreMaskBlank, Variant(true)),
        slot_property(u"MaskKind", &I::get_MaskKind, &I::put_MaskKind, Variant(u"regexprEX")),
        slot_property(u"MaxLength", &I::get_MaxLength, &I::put_MaxLength, Variant(6)),
        slot_property(u"PasswordChar", &I::get_PasswordChar, &I::put_PasswordChar, Variant(u"*")),
        slot_property(u"UseLeftAlignmentOnEditing", &I::get_UseLeftAlignmentOnEditing,
            &I::put_UseLeftAlignmentOnEditing, Variant(false)),
        slot_property(u"ValidateOnEnter", &I::get_ValidateOnEnter, &I::put_ValidateOnEnter, Variant(true)),
        slot_property(u"ReadOnly", &I::get_ReadOnly, &I::put_ReadOnly, Variant(true)),
    };
}

// AlignVert 9 and a MinValue of 12.5 go in as a plain number and a double, so both paths must
// convert them in the same way.
std::vector<SlotMember> currency_members()
{
    using I = IXCurrencyColumnProperties;
    return {
        slot_property(u"AlignHorz", &I::get_AlignHorz, &I::put_AlignHorz, Variant(1)),
        slot_property(u"AlignVert", &I::get_AlignVert, &I::put_AlignVert, Variant(9)),
        slot_property(u"DecimalPlaces", &I::get_DecimalPlaces, &I::put_DecimalPlaces, Variant(3)),
        slot_property(u"DisplayFormat", &I::get_DisplayFormat, &I::put_DisplayFormat, Variant(u"#,0.00")),
        slot_property(u"HideSelection", &I::get_HideSelection, &I::put_HideSelection, Variant(false)),
        slot_property(u"MinValue", &I::get_MinValue, &I::put_MinValue, Variant(12.5)),
        slot_property(u"MaxLength", &I::get_MaxLength, &I::put_MaxLength, Variant(20)),
        slot_property(u"UseDisplayFormatWhenEditing", &I::get_UseDisplayFormatWhenEditing,
            &I::put_UseDisplayFormatWhenEditing, Variant(true)),
        slot_property(u"UseLeftAlignmentOnEditing", &I::get_UseLeftAlignmentOnEditing,
            &I::put_UseLeftAlignmentOnEditing, Variant(false)),
        slot_property(u"UseThousandSeparator", &I::get_UseThousandSeparator, &I::put_UseThousandSeparator,
            Variant(true)),
        slot_property(u"ValidateOnEnter", &I::get_ValidateOnEnter, &I::put_ValidateOnEnter, Variant(true)),
        SlotMember { u"GetName",
            [](IDispatch* object, Variant&) { return static_cast<I*>(object)->GetName(); }, nullptr,
            Variant() },
    };
}

// Each item number must name the make_control column that has that editor kind, or the query for
// the interface ID fails.
const PropertiesClass properties_classes[] = {
    { "Check", 2, &IID_IXCheckColumnProperties, &lone<TXCheckColumnProperties>, &check_members },
    { "Text", 0, &IID_IXTextColumnProperties, &lone<TXTextColumnProperties>, &text_members },
    { "Hyperlink", 6, &IID_IXHyperlinkColumnProperties, &lone<TXHyperlinkColumnProperties>,
        &hyperlink_members },
    { "Date", 4, &IID_IXDateColumnProperties, &lone<TXDateColumnProperties>, &date_members },
    { "Mask", 5, &IID_IXMaskColumnProperties, &lone<TXMaskColumnProperties>, &mask_members },
    { "Currency", 1, &IID_IXCurrencyColumnProperties, &lone<TXCurrencyColumnProperties>, &currency_members },
};

// One run per entry of properties_classes, given through GetParam.
class PropertiesSlots : public testing::TestWithParam<PropertiesClass> { };

// Taken from a column, and created directly (no editor settings).
TEST_P(PropertiesSlots, AgreeWithLateBinding)
{
    const PropertiesClass& c = GetParam();
    // Two separate controls keep what one path writes out of the object the other path reads.
    TavloPtr first = make_control();
    TavloPtr second = make_control();
    ComPtr<IDispatch> by_slot = properties_of(column_of(first.get(), c.item).get());
    ComPtr<IDispatch> late = properties_of(column_of(second.get(), c.item).get());
    ASSERT_TRUE(by_slot && late);
    ComPtr<IDispatch> as_interface;
    // The slot path needs the class's own interface, so QueryInterface with its IID must succeed
    // first.
    ASSERT_EQ(by_slot->QueryInterface(*c.iid, as_interface.put_void()), S_OK);
    expect_slots_match_late_binding(as_interface.get(), late.get(), c.members());

    // Lone objects are compared too: they have no editor settings behind them, and both paths must
    // still agree.
    ComPtr<IDispatch> lone_by_slot = c.make_lone();
    ComPtr<IDispatch> lone_late = c.make_lone();
    expect_slots_match_late_binding(lone_by_slot.get(), lone_late.get(), c.members());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, PropertiesSlots, testing::ValuesIn(properties_classes), tavlo::test::RowName());

// The editor keeps a floating-point minimum; the host reads a currency,
// rounded to four places with halves to even, and a minimum no currency can
// hold fails instead of wrapping.
TEST(CurrencyMinValue, RoundsHalfToEvenAndRefusesWhatNoCurrencyHolds)
{
    TavloPtr control = make_control();
    ComPtr<IDispatch> money = properties_of(column_of(control.get(), 1).get());
    auto& editor = static_cast<grid::CurrencyEditProperties&>(*view_of(*control).column(1).properties());
    struct Case {
        double minimum;
        LONGLONG scaled;
    };
    for (const Case& c :
        { Case { 0.00025, 2 }, Case { 0.00035, 4 }, Case { -0.00025, -2 }, Case { 0.00125, 12 },
            Case { 12.5, 125000 }, Case { -922337203685477.5808, std::numeric_limits<LONGLONG>::min() } }) {
        editor.set_min_value(c.minimum);
        const Variant read = get(money.get(), u"MinValue");
        ASSERT_EQ(read.type(), VT_CY);
        EXPECT_EQ(read.value().cyVal.int64, c.scaled) << c.minimum;
    }
    // 2^63 scaled: one past the largest currency.
    editor.set_min_value(922337203685477.5807);
    Variant result;
    EXPECT_EQ(invoke(money.get(), u"MinValue", DISPATCH_PROPERTYGET, {}, &result), DISP_E_OVERFLOW);
    EXPECT_EQ(error_description(), "MinValue is outside the range of a currency");

    // Putting a VT_CY of 125000, scaled by 10000, gives the editor a minimum of 12.5.
    VARIANT cents {};
    cents.vt = VT_CY;
    cents.cyVal.int64 = 125000;
    ASSERT_EQ(put(money.get(), u"MinValue", Variant(cents)), S_OK);
    EXPECT_EQ(editor.min_value(), 12.5);
}

} // namespace
