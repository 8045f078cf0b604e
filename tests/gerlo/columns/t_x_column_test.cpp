/*
 * Tests the column object reached through the control's GetColumn and through TXColumn::create on
 * an adapter. Each IXColumn member called by vtable slot must behave like its late-bound name.
 * Editor kinds without a properties object must answer empty. A held object must track or lose its
 * grid column as columns, editor settings and the adapter change. Visible changes must repaint at
 * once, checked against a golden PNG. make_control gives the full control, while ColumnLinkTest
 * builds only an adapter-driven grid with Text, Currency and Check columns.
 */
#include <gtest/gtest.h>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/columns/column_ids.h"
#include "gerlo/columns/i_x_column.h"
#include "gerlo/columns/t_x_column.h"
#include "platform/com/bstr.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "tests/gerlo/columns/columns_test_support.h"
#include "tests/support/grid_form.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using namespace tavlo::test;

namespace {

std::vector<SlotMember> x_column_members()
{
    using I = IXColumn;
    // The written values include ones the grid refuses or ignores, such as Name "1 bad", BandIndex
    // 4 and HeaderAlignHorz 3, so failing and ignored writes are compared as well as working ones.
    return {
        slot_property(u"Caption", &I::get_Caption, &I::put_Caption, Variant(u"Betrag")),
        slot_property(u"ValueType", &I::get_ValueType, &I::put_ValueType, Variant(u"FLOAT")),
        slot_property(u"FooterAlignHorz", &I::get_FooterAlignHorz, &I::put_FooterAlignHorz, Variant(2)),
        slot_property(u"HeaderAlignHorz", &I::get_HeaderAlignHorz, &I::put_HeaderAlignHorz, Variant(3)),
        slot_property(u"HeaderAlignVert", &I::get_HeaderAlignVert, &I::put_HeaderAlignVert, Variant(1)),
        slot_property(u"Hidden", &I::get_Hidden, &I::put_Hidden, Variant(true)),
        slot_property(u"MinWidth", &I::get_MinWidth, &I::put_MinWidth, Variant(25)),
        slot_property(u"Name", &I::get_Name, &I::put_Name, Variant(u"1 bad")),
        slot_property(u"CellMerging", &I::get_CellMerging, &I::put_CellMerging, Variant(true)),
        slot_property(u"Editing", &I::get_Editing, &I::put_Editing, Variant(false)),
        slot_property(u"HorzSizing", &I::get_HorzSizing, &I::put_HorzSizing, Variant(false)),
        slot_property(u"Moving", &I::get_Moving, &I::put_Moving, Variant(true)),
        slot_property(u"Sorting", &I::get_Sorting, &I::put_Sorting, Variant(false)),
        slot_property(u"VertSizing", &I::get_VertSizing, &I::put_VertSizing, Variant(true)),
        slot_property(u"BandIndex", &I::get_BandIndex, &I::put_BandIndex, Variant(4)),
        slot_property(u"ColIndex", &I::get_ColIndex, &I::put_ColIndex, Variant(0)),
        slot_property(u"LineCount", &I::get_LineCount, &I::put_LineCount, Variant(3)),
        slot_property(u"RowIndex", &I::get_RowIndex, &I::put_RowIndex, Variant(1)),
        slot_property(u"FooterFormat", &I::get_FooterFormat, &I::put_FooterFormat, Variant(u"#,0")),
        slot_property(u"FooterKind", &I::get_FooterKind, &I::put_FooterKind, Variant(2)),
        slot_property(u"Visible", &I::get_Visible, &I::put_Visible, Variant(false)),
        slot_property(u"Width", &I::get_Width, &I::put_Width, Variant(120)),
        slot_read(u"index", &I::get_index),
        slot_read(u"GetProperties", &I::GetProperties),
        slot_read(u"GetPropTypeName", &I::GetPropTypeName),
        slot_property(
            u"GroupFooterFormat", &I::get_GroupFooterFormat, &I::put_GroupFooterFormat, Variant(u"Σ #")),
    };
}

// Bound, with the grid refusing a write (Name, BandIndex) and ignoring
// others (HeaderAlignHorz 3), and unbound.
TEST(XColumnSlots, AgreeWithLateBinding)
{
    TavloPtr first = make_control();
    TavloPtr second = make_control();
    // Item 1 is the Currency column and item 3 the Radio column of column_types.
    for (int item : { 1, 3 }) {
        ComPtr<IDispatch> by_slot = column_of(first.get(), item);
        ComPtr<IDispatch> late = column_of(second.get(), item);
        ComPtr<IDispatch> as_interface;
        // Slot calls need the IXColumn pointer itself, so the first control's object is queried
        // for it; the second control's object is used only by name.
        ASSERT_EQ(by_slot->QueryInterface(IID_IXColumn, as_interface.put_void()), S_OK);
        SCOPED_TRACE(item);
        expect_slots_match_late_binding(as_interface.get(), late.get(), x_column_members());
    }
    // Objects made directly are bound to no grid, so this run checks that unbound members answer
    // alike on both paths.
    ComPtr<IDispatch> lone_by_slot = ComPtr<IDispatch>::adopt(com::make_object<TXColumn>());
    ComPtr<IDispatch> lone_late = ComPtr<IDispatch>::adopt(com::make_object<TXColumn>());
    expect_slots_match_late_binding(lone_by_slot.get(), lone_late.get(), x_column_members());
}

TEST(XColumn, EditorKindsWithoutAPropertiesObjectAnswerEmpty)
{
    TavloPtr control = make_control();
    grid::BandedTableView& view = view_of(*control);
    // Columns 0 to 2 get a radio group, a combo box and no editor settings at all, and each must
    // then give an empty type name.
    view.column(0).create_properties(grid::EditorKind::RadioGroup);
    view.column(1).create_properties(grid::EditorKind::ComboBox);
    view.column(2).set_properties(nullptr);
    for (int item : { 0, 1, 2 }) {
        ComPtr<IDispatch> column = column_of(control.get(), item);
        EXPECT_EQ(call(column.get(), u"GetPropTypeName").to_utf8(), "") << item;
        const Variant properties = call(column.get(), u"GetProperties");
        EXPECT_EQ(properties.type(), VT_DISPATCH) << item;
        // GetProperties still succeeds, giving VT_DISPATCH with a null pointer rather than an
        // empty variant.
        EXPECT_EQ(properties.value().pdispVal, nullptr) << item;
    }
}

// A grid in a form, set up by the adapter as the control does it.
class ColumnLinkTest : public tavlo::test::GridFormTest {
protected:
    void SetUp() override
    {
        GridFormTest::SetUp();
        make();
        // The adapter attaches the grid and sets up the view before any header is added, in that
        // order.
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
        for (const char* type : { "Text", "Currency", "Check" }) {
            TTavloAdapter::ColumnHeader header;
            header.type = type;
            header.caption = type;
            adapter->AddColumnHeader(header);
        }
    }
    void TearDown() override
    {
        // The adapter goes first, while the form and grid it was attached to still exist.
        adapter.reset();
        GridFormTest::TearDown();
    }

    // create hands back a reference that the pointer adopts.
    ComPtr<IDispatch> column(int item) { return ComPtr<IDispatch>::adopt(TXColumn::create(*adapter, item)); }

    std::unique_ptr<TTavloAdapter> adapter;
};

// Columns deleted around a held object: it follows its column to its new
// index; the objects of the deleted column fail, and so does every object
// once the adapter is gone.
TEST_F(ColumnLinkTest, FollowsItsColumnAndFailsOnceItIsGone)
{
    ComPtr<IDispatch> text = column(0);
    ComPtr<IDispatch> money = column(1);
    ComPtr<IDispatch> money_properties = properties_of(money.get());
    ComPtr<IDispatch> check = column(2);
    // Deleting column 0 shifts the others down: check moves from index 2 to 1, and money from 1 to
    // 0.
    adapter->view()->delete_column(0);
    EXPECT_EQ(get(check.get(), u"index").to_int(), 1);
    EXPECT_EQ(get(check.get(), u"Caption").to_utf8(), "Check");

    Variant result;
    // The object of the deleted column fails both reads and writes with E_UNEXPECTED and a fixed
    // error description.
    EXPECT_EQ(invoke(text.get(), u"Caption", DISPATCH_PROPERTYGET, {}, &result), E_UNEXPECTED);
    EXPECT_EQ(error_description(), "The column has been removed from the grid");
    EXPECT_EQ(put(text.get(), u"Width", Variant(5)), E_UNEXPECTED);

    // Editor settings replaced by another kind: the properties object fails;
    // by the same kind: it works on the new settings.
    EXPECT_EQ(put(money_properties.get(), u"DecimalPlaces", Variant(3)), S_OK);
    // money is now column 0. Recreating its currency settings gives fresh values, so DecimalPlaces
    // reads 2 rather than the 3 just written.
    adapter->view()->column(0).create_properties(grid::EditorKind::Currency);
    EXPECT_EQ(get(money_properties.get(), u"DecimalPlaces").to_int(), 2);
    // Settings of a different kind leave the currency properties object with nothing to act on.
    adapter->view()->column(0).create_properties(grid::EditorKind::Text);
    EXPECT_EQ(
        invoke(money_properties.get(), u"DecimalPlaces", DISPATCH_PROPERTYGET, {}, &result), E_UNEXPECTED);
    EXPECT_EQ(error_description(), "The editor settings of this column have been replaced");

    ComPtr<IDispatch> check_properties = properties_of(check.get());
    // Releasing the adapter while objects are still held makes column and properties objects alike
    // fail with the same message.
    adapter.reset();
    EXPECT_EQ(invoke(check.get(), u"Visible", DISPATCH_PROPERTYGET, {}, &result), E_UNEXPECTED);
    EXPECT_EQ(error_description(), "The grid control of this column has been released");
    EXPECT_EQ(put(check.get(), u"Width", Variant(5)), E_UNEXPECTED);
    EXPECT_EQ(invoke(check_properties.get(), u"AlignHorz", DISPATCH_PROPERTYGET, {}, &result), E_UNEXPECTED);
    EXPECT_EQ(error_description(), "The grid control of this column has been released");
    EXPECT_EQ(put(check_properties.get(), u"ReadOnly", Variant(true)), E_UNEXPECTED);
}

TEST_F(ColumnLinkTest, ItemIndexOutOfRangeMakesNoObject)
{
    // With three columns, only items 0 to 2 are valid, and anything outside that range throws.
    EXPECT_THROW(TXColumn::create(*adapter, 3), std::exception);
    EXPECT_THROW(TXColumn::create(*adapter, -1), std::exception);
    TTavloAdapter without_view;
    // An adapter with no attached grid has no view, so create returns null instead of throwing.
    EXPECT_EQ(TXColumn::create(without_view, 0), nullptr);
}

// What a host sees after changing a caption, a width and two alignments
// through column objects: each write marks the grid for repainting at once,
// and the grid shows them.
TEST(XColumnScreenshot, CaptionWidthAndAlignmentShowAtOnce)
{
    TavloPtr control = make_control();
    ui::Form& form = *control->native_form();
    form.set_client_size(460, 120);
    form.show();
    ASSERT_EQ(put(control.get(), u"AutoWidth", Variant(false)), S_OK);
    // Items 2 to 6 are hidden, leaving only the Text and Currency columns in the picture.
    for (int item = 2; item < static_cast<int>(column_types.size()); ++item)
        ASSERT_EQ(put(column_of(control.get(), item).get(), u"Visible", Variant(false)), S_OK);
    // This render clears the damage left by setup, so each write below must add its own.
    form.render();

    const auto write = [&](IDispatch* object, const char16_t* member, const Variant& value) {
        ASSERT_EQ(put(object, member, value), S_OK) << error_description();
        // Damage is checked before rendering, so it can only come from this write.
        EXPECT_FALSE(form.damage().empty()) << Variant(member).to_utf8();
        form.render();
    };
    ComPtr<IDispatch> name = column_of(control.get(), 0);
    write(name.get(), u"Caption", Variant(u"고객명"));
    write(name.get(), u"Width", Variant(220));
    write(name.get(), u"HeaderAlignHorz", Variant(2));
    write(column_of(control.get(), 1).get(), u"Width", Variant(160));
    // This changes the horizontal alignment on the properties object of column 0.
    write(properties_of(name.get()).get(), u"AlignHorz", Variant(1));

    // The screenshot of the form after all five writes is compared with the stored golden picture.
    EXPECT_TRUE(matches_golden_png(ui::Application::instance().screenshot(form),
        source_dir() / "tests" / "gerlo" / "columns" / "golden" / "changed_column.png"));
}

} // namespace
