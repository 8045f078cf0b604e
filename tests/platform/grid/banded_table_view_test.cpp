/*
 * Tests the banded grid view. Bands form a tree with parents, sibling positions and fixed edges.
 * Columns sit at a band, row and place, and each is bound to an item of the view's data. The view
 * keeps focus and selection across sorting, grouping and deletion, batches layout notices between
 * begin_update and end_update, and assign copies a whole definition. The helpers turn the view's
 * state into short strings, so each expectation compares one line of text, and error_of turns a
 * GridError into its message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/format_settings_scope.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/banded_table_view_listener.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/grid_error.h"
#include "tests/support/data_view_contract.h"

namespace tavlo::grid {
namespace {

// Runs the action and returns the GridError message, or "no error" when nothing is thrown; other
// exception types pass through.
std::string error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GridError& e) {
        return e.what();
    }
    return "no error";
}

// "caption@band:row:col" for every column of the view's visible order.
std::string visible_layout(const BandedTableView& view)
{
    // Entries are separated by spaces and an empty view gives ""; for example, "a@0:0:1" is column
    // a in band 0, row 0, place 1.
    std::string out;
    for (const BandedColumn* column : view.visible_columns()) {
        if (!out.empty())
            out += ' ';
        out += column->caption() + "@" + std::to_string(column->band_index()) + ":"
            + std::to_string(column->row_index()) + ":" + std::to_string(column->col_index());
    }
    return out;
}

std::string band_order(const std::vector<Band*>& bands)
{
    // Captions are joined with no separator, so one-letter captions read as a sequence such as
    // "ABEDC".
    std::string out;
    for (const Band* band : bands)
        out += band->caption();
    return out;
}

BandedColumn& add(BandedTableView& view, const std::string& caption, int band = 0, int row = -1)
{
    // With the default row of -1, a column lands in row 0 after the columns already there, as a, b
    // and c added in turn take places 0, 1 and 2.
    BandedColumn& column = view.add_column();
    column.set_caption(caption);
    column.set_band_index(band);
    column.set_row_index(row);
    return column;
}

TEST(BandTreeTest, ParentsPositionsAndDisplayOrder)
{
    BandedTableView view;
    for (const char* caption : { "A", "B", "C", "D", "E" })
        view.add_band().set_caption(caption);
    view.band(3).set_parent_index(1); // D under B
    view.band(4).set_parent_index(1); // E under B
    // E takes place 0 among B's children, pushing D to place 1.
    view.band(4).set_col_index(0); // E before D
    // Display order walks the tree depth first: A, then B followed by its children E and D, then
    // C.
    EXPECT_EQ(band_order(view.bands_in_display_order()), "ABEDC");
    // B spans two levels, its own and its children's, and D sits one level down; because B has
    // children, it is not a bottom band.
    EXPECT_EQ(view.band(1).depth(), 2);
    EXPECT_EQ(view.band(3).level(), 1);
    EXPECT_EQ(view.band(3).col_index(), 1);
    EXPECT_FALSE(view.band(1).is_bottom());

    // Fixed bands sit at the edges whatever their position.
    view.band(2).set_fixed_kind(BandFixedKind::Left);
    view.band(0).set_fixed_kind(BandFixedKind::Right);
    // C, fixed left, comes first and A, fixed right, comes last, whatever their positions in the
    // tree.
    EXPECT_EQ(band_order(view.bands_in_display_order()), "CBEDA");

    // Hiding a parent hides its children's columns' bands.
    view.band(1).set_visible(false);
    EXPECT_FALSE(view.band(3).is_shown());
    // The bottom bands are A, C, D and E; D and E are hidden through B, which leaves C and then A
    // in fixed order.
    EXPECT_EQ(band_order(view.visible_bottom_bands()), "CA");
}

TEST(BandTreeTest, RefusesCyclesAndUnknownParents)
{
    BandedTableView view;
    view.add_band();
    view.add_band().set_parent_index(0);
    view.add_band().set_parent_index(1);
    // The bands form the chain 0, 1, 2, so making 0 a child of 2 or of itself would close a loop.
    EXPECT_EQ(error_of([&] { view.band(0).set_parent_index(2); }), "A band cannot be placed inside itself");
    EXPECT_EQ(error_of([&] { view.band(0).set_parent_index(0); }), "A band cannot be placed inside itself");
    // With three bands, index 3 is out of range, and the band accessor reports the same message.
    EXPECT_EQ(error_of([&] { view.band(0).set_parent_index(3); }), "BandIndex out of range");
    EXPECT_EQ(error_of([&] { view.band(5); }), "BandIndex out of range");
    // The refused calls left every parent as it was.
    EXPECT_EQ(view.band(0).parent_index(), -1);
    EXPECT_EQ(view.band(2).parent_index(), 1);
}

TEST(BandTreeTest, DeletingABandLiftsItsChildrenAndFreesItsColumns)
{
    BandedTableView view;
    for (const char* caption : { "A", "B", "C", "D" })
        view.add_band().set_caption(caption);
    view.band(2).set_parent_index(1);
    view.band(3).set_parent_index(1);
    BandedColumn& x = add(view, "x", 0);
    // Deleting B moves its children C and D to the top level after A, and the band indices above 1
    // shift down by one.
    view.delete_band(1);
    EXPECT_EQ(view.band_count(), 3);
    EXPECT_EQ(band_order(view.bands_in_display_order()), "ACD");
    EXPECT_EQ(view.band(1).caption(), "C");
    EXPECT_EQ(view.band(1).parent_index(), -1);
    view.delete_band(0);
    // x belonged to the deleted band A, so it has no band, is not shown, and leaves the visible
    // layout empty.
    EXPECT_EQ(x.band_index(), -1);
    EXPECT_FALSE(x.is_shown());
    EXPECT_EQ(visible_layout(view), "");
}

TEST(BandTreeTest, ABandThatGainsAChildHandsItsColumnsDown)
{
    BandedTableView view;
    view.add_band().set_caption("parent");
    add(view, "a");
    add(view, "b", 0, 1);
    view.add_band().set_caption("child");
    view.band(1).set_parent_index(0);
    // When the child joins, the parent's columns move into it and keep their rows.
    EXPECT_EQ(visible_layout(view), "a@1:0:0 b@1:1:0");
    // Columns sent to a band with children land in its first bottom band.
    BandedColumn& c = add(view, "c", 0);
    EXPECT_EQ(c.band_index(), 1);
}

TEST(ColumnPositionTest, RowsAndPlacesWithinRows)
{
    BandedTableView view;
    view.add_band();
    view.add_band();
    add(view, "a");
    add(view, "b");
    add(view, "c");
    add(view, "d", 1);
    EXPECT_EQ(visible_layout(view), "a@0:0:0 b@0:0:1 c@0:0:2 d@1:0:0");

    // Moving c to place 0 pushes a and b one place to the right.
    view.column(2).set_col_index(0);
    EXPECT_EQ(visible_layout(view), "c@0:0:0 a@0:0:1 b@0:0:2 d@1:0:0");
    // A place beyond the row's end is its end; a negative one changes nothing.
    view.column(2).set_col_index(9);
    view.column(0).set_col_index(-1);
    EXPECT_EQ(visible_layout(view), "a@0:0:0 b@0:0:1 c@0:0:2 d@1:0:0");

    // Moving to another row keeps the place as far as the row allows and
    // closes the gap left behind.
    view.column(1).set_row_index(1);
    // b keeps place 1 as far as the empty row 1 allows, so it lands at place 0, and c moves up to
    // place 1 in row 0.
    EXPECT_EQ(visible_layout(view), "a@0:0:0 c@0:0:1 b@0:1:0 d@1:0:0");
    EXPECT_EQ(view.band(0).row_count(), 2);
    view.column(3).set_band_index(0);
    // d keeps row 0, place 0 in its new band, which pushes a and c to the right.
    EXPECT_EQ(visible_layout(view), "d@0:0:0 a@0:0:1 c@0:0:2 b@0:1:0");

    view.column(0).set_line_count(0);
    // A line count below 1 is raised to 1.
    EXPECT_EQ(view.column(0).line_count(), 1);
    EXPECT_EQ(error_of([&] { view.column(0).set_band_index(2); }), "BandIndex out of range");
    // The refused move leaves the column in band 0; with four columns, column(4) reports the item
    // index as out of range.
    EXPECT_EQ(view.column(0).band_index(), 0);
    EXPECT_EQ(error_of([&] { view.column(4); }), "ItemIndex out of range");
}

TEST(ColumnPositionTest, VisibleOrderFollowsBandsThenRows)
{
    BandedTableView view;
    view.add_band().set_caption("L");
    view.add_band().set_caption("R");
    add(view, "r1", 1);
    add(view, "l2", 0, 1);
    add(view, "l1", 0, 0);
    add(view, "hidden", 0, 0).set_visible(false);
    // Visible order sorts by band, then row, then place, not by insertion order, and it leaves out
    // the hidden column.
    EXPECT_EQ(visible_layout(view), "l1@0:0:0 l2@0:1:0 r1@1:0:0");
    // column(0) is r1, third in visible order; the hidden column has no position.
    EXPECT_EQ(view.visible_column_position(view.column(0)), 2);
    EXPECT_EQ(view.visible_column_position(view.column(3)), -1);
    view.band(1).set_fixed_kind(BandFixedKind::Left);
    // Fixing R to the left puts its column first.
    EXPECT_EQ(visible_layout(view), "r1@1:0:0 l1@0:0:0 l2@0:1:0");
}

TEST(ColumnTest, ColumnsAreBoundToTheirItems)
{
    // The formatting below runs under the settings this scope installs.
    base::FormatSettingsScope scope(base::FormatSettings::korean());
    BandedTableView view;
    view.add_band();
    BandedColumn& name = add(view, "name");
    BandedColumn& amount = add(view, "amount");
    amount.set_value_type(ValueType::Currency);
    auto& currency = static_cast<CurrencyEditProperties&>(amount.create_properties(EditorKind::Currency));
    currency.set_display_format(",0.##;-,0.##");
    // Each column adds an item to the view's data, so two columns give two items.
    EXPECT_EQ(view.data().item_count(), 2);
    int r = view.data().append_record();
    view.data().set_value(r, 0, Value::from_text("kim"));
    view.data().set_value(r, 1, Value::from_text("1234.5"));
    // The text is stored as a Currency value and formatted with grouping and up to two decimals,
    // so 1234.5 shows as "1,234.5".
    EXPECT_EQ(view.display_text(r, 1), "1,234.5");
    EXPECT_EQ(view.display_text(r, 0), "kim");

    // Settings that live in the data view follow the column's item.
    amount.set_sort_order(SortOrder::Descending);
    amount.set_footer_summary(SummaryKind::Sum, ",0");
    name.set_group_footer_summary(SummaryKind::Count, "");
    // Deleting name removes item 0, so amount becomes item 0 and keeps its sort and footer
    // settings; as the only sorted column it has sort index 0.
    view.delete_column(0);
    EXPECT_EQ(amount.item_index(), 0);
    EXPECT_EQ(amount.sort_order(), SortOrder::Descending);
    EXPECT_EQ(amount.sort_index(), 0);
    EXPECT_EQ(amount.footer_kind(), SummaryKind::Sum);
    EXPECT_EQ(amount.footer_format(), ",0");
    // The sum, 1234.5, shown with format ",0" reads "1,235".
    EXPECT_EQ(view.footer_summary_text(0), "1,235");
    EXPECT_EQ(view.display_text(r, 0), "1,234.5");
    // Item 0 is now the Currency item, so text that is not a number is refused.
    EXPECT_EQ(error_of([&] { view.data().set_value(r, 0, Value::from_text("x")); }),
        "Cannot convert 'x' to Currency");

    // A kind of "none" keeps the format; the summary stays in its place.
    amount.set_footer_kind(SummaryKind::None);
    EXPECT_EQ(amount.footer_format(), ",0");
    // The summary count stays at 1 while its text becomes empty.
    EXPECT_EQ(view.data_view().footer_summary_count(), 1);
    EXPECT_EQ(view.footer_summary_text(0), "");
}

TEST(ColumnTest, NamesAreIdentifiersUniqueInTheView)
{
    BandedTableView view;
    BandedColumn& a = view.add_column();
    BandedColumn& b = view.add_column();
    a.rename("colAmount");
    // Lookup ignores case, so "colamount" clashes with colAmount, and "1st" is refused because it
    // starts with a digit; the failed renames leave b unnamed.
    EXPECT_EQ(view.find_column("COLAMOUNT"), &a);
    EXPECT_NE(error_of([&] { b.rename("colamount"); }), "no error");
    EXPECT_NE(error_of([&] { b.rename("1st"); }), "no error");
    EXPECT_EQ(b.name(), "");
    EXPECT_EQ(a.class_name(), "TcxGridBandedColumn");
    EXPECT_EQ(view.class_name(), "TcxGridBandedTableView");
    EXPECT_EQ(view.add_band().class_name(), "TcxGridBand");
}

class CountingListener : public BandedTableViewListener {
public:
    // Counts layout notices, so the test can see how the update bracket batches them.
    void view_layout_changed(BandedTableView&) override { ++count; }
    int count = 0;
};

TEST(ViewTest, FocusSelectionAndUpdateBrackets)
{
    BandedTableView view;
    view.add_band();
    add(view, "k");
    // Records 0 to 3 get the keys b, a, b, a.
    for (const char* key : { "b", "a", "b", "a" })
        view.data().set_value(view.data().append_record(), 0, Value::from_text(key));
    CountingListener listener;
    view.add_listener(listener);

    view.begin_update();
    view.set_focused_record_index(2);
    view.select_record(1);
    view.select_record(3);
    view.select_column(0);
    view.set_focused_item_index(0);
    // Five changes inside the bracket produce no notice until end_update, which sends exactly one.
    EXPECT_EQ(listener.count, 0);
    view.end_update();
    EXPECT_EQ(listener.count, 1);

    // The focus follows its record when the rows are sorted and grouped.
    view.column(0).set_sort_order(SortOrder::Ascending);
    // The sorted rows are records 1, 3, 0, 2 (a, a, b, b); equal keys keep record order, so record
    // 2 is row 3.
    EXPECT_EQ(view.focused_row_index(), 3);
    view.column(0).set_group_index(0);
    view.data_view().collapse_all();
    // With all groups collapsed, only the two group rows remain, so the focused record has no row.
    EXPECT_EQ(view.focused_row_index(), -1);
    // Focusing a record in a collapsed group expands that group.
    view.set_focused_record_index(2);
    EXPECT_EQ(view.focused_row_index(), 3); // group a, group b (expanded), record 0, record 2
    view.set_focused_row_index(1);
    EXPECT_EQ(view.focused_row_index(), 1);
    // Row 1 is group b's row, and its record index is 0, the first record in that group.
    EXPECT_EQ(view.focused_record_index(), 0);

    // Sorting and grouping leave the selection alone, since it is kept by record index.
    EXPECT_EQ(view.selected_records(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(view.selected_columns(), (std::vector<int> { 0 }));
    // There are four records and four rows, so 4 and 9 are out of range.
    EXPECT_EQ(error_of([&] { view.set_focused_record_index(4); }), "RecordIndex out of range");
    EXPECT_EQ(error_of([&] { view.select_record(-1); }), "RecordIndex out of range");
    EXPECT_EQ(error_of([&] { view.set_focused_row_index(9); }), "RowIndex out of range");

    // Deleting records renumbers them: the selection goes, the focus stays valid.
    view.set_focused_record_index(3);
    view.data().delete_record(3);
    view.data().delete_record(2);
    EXPECT_EQ(view.selected_record_count(), 0);
    // Deleting records clears the whole record selection; the focus, which was on the deleted
    // record 3, ends on record 1, the last one left.
    EXPECT_EQ(view.focused_record_index(), 1);
    view.delete_column(0);
    // Deleting the only column clears the focused item and the column selection.
    EXPECT_EQ(view.focused_item_index(), -1);
    EXPECT_TRUE(view.selected_columns().empty());
    view.remove_listener(listener);
    EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view.data_view()));
}

TEST(ViewTest, AssignCopiesTheDefinitionAndOptionallyTheRecords)
{
    BandedTableView source;
    source.add_band().set_caption("top");
    source.add_band().set_caption("left");
    source.add_band().set_caption("right");
    source.band(1).set_parent_index(0);
    source.band(2).set_parent_index(0);
    // right takes place 0 under top, so the band order reads top, right, left.
    source.band(2).set_col_index(0);
    BandedColumn& k = add(source, "k", 1);
    k.rename("colKey");
    k.ensure_header_style().set_text_color(ui::clRed);
    BandedColumn& amount = add(source, "amount", 2);
    amount.set_value_type(ValueType::Currency);
    static_cast<CurrencyEditProperties&>(amount.create_properties(EditorKind::Currency))
        .set_display_format("0.0");
    amount.set_footer_summary(SummaryKind::Sum, "0.00");
    k.set_group_index(0);
    amount.set_sort_order(SortOrder::Descending);
    // The like filter on the key keeps records a and ab.
    source.data_view().add_like_condition(0, "%a%", "a");
    source.data_view().set_filter_active(true);
    ViewDisplayOptions options;
    options.footer = true;
    options.indicator_width = 20;
    source.set_display_options(options);
    source.styles().ensure(StyleKind::Header).set_color(ui::clYellow);
    for (const char* key : { "a", "b", "ab" }) {
        int r = source.data().append_record();
        source.data().set_value(r, 0, Value::from_text(key));
        source.data().set_value(r, 1, Value::from_integer(r + 1));
    }

    BandedTableView copy;
    // The target already has a column and a record; assign replaces them, leaving three records,
    // not four.
    copy.add_column();
    copy.data().append_record();
    copy.assign(source, true);
    EXPECT_EQ(visible_layout(copy), visible_layout(source));
    EXPECT_EQ(band_order(copy.bands_in_display_order()), "toprightleft");
    EXPECT_EQ(copy.column(0).name(), "colKey");
    EXPECT_EQ(copy.column(0).header_style()->text_color(), ui::clRed);
    EXPECT_EQ(copy.column(1).properties()->class_name(), "TcxCurrencyEditProperties");
    // Record 2 holds 3, which the "0.0" format shows as "3.0".
    EXPECT_EQ(copy.display_text(2, 1), "3.0");
    EXPECT_EQ(copy.column(0).group_index(), 0);
    EXPECT_EQ(copy.column(1).sort_order(), SortOrder::Descending);
    // Only a (1) and ab (3) pass the filter, so the sum is 4, which the "0.00" format shows as
    // "4.00".
    EXPECT_EQ(copy.footer_summary_text(0), "4.00");
    EXPECT_EQ(copy.data_view().filter().conditions().size(), 1u);
    EXPECT_EQ(copy.data().record_count(), 3);
    EXPECT_EQ(copy.data_view().row_count(), source.data_view().row_count());
    EXPECT_TRUE(tavlo::test::keeps_data_view_contract(copy.data_view()));
    EXPECT_EQ(copy.display_options(), source.display_options());
    EXPECT_EQ(copy.styles().style(StyleKind::Header)->color(), ui::clYellow);

    // The copy is independent of its source.
    source.column(1).set_caption("changed");
    source.band(0).set_caption("changed");
    EXPECT_EQ(copy.column(1).caption(), "amount");
    EXPECT_EQ(copy.band(0).caption(), "top");

    BandedTableView bare;
    // Without records, assign copies only the definition: both columns and their value types, and
    // no records.
    bare.assign(source, false);
    EXPECT_EQ(bare.column_count(), 2);
    EXPECT_EQ(bare.data().record_count(), 0);
    EXPECT_EQ(bare.column(1).value_type(), ValueType::Currency);
}

} // namespace
} // namespace tavlo::grid
