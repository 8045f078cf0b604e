/*
 * Table-driven tests of navigate(), which maps a key, its shift state and a KeyPosition snapshot
 * of focus and options to a KeyMove. Each row names a key, its modifiers, a starting position
 * built by the helper functions and the expected result. One parameterized test compares every
 * KeyMove field; it compares row_shift only when the row changes.
 */
#include <gtest/gtest.h>

#include "platform/grid/grid_navigation.h"
#include "platform/ui/key.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

// keep is the marker for a coordinate the move leaves unchanged; the expectations use it for rows
// and columns that stay put.
constexpr int keep = KeyMove::keep;
// Key codes for F2 and keypad plus, written out directly.
constexpr std::uint16_t vk_f2 = 0x71;
constexpr std::uint16_t vk_add = 0x6B;

// Row 4 and the third of five visible columns focused; ten rows, six in view.
KeyPosition cell(int row = 4, int column = 2)
{
    KeyPosition at;
    at.row = row;
    at.column = column;
    at.row_count = 10;
    at.column_count = 5;
    // These defaults give the table its numbers: with six rows in view, a page moves five rows.
    at.visible_rows = 6;
    return at;
}

KeyPosition group_row(bool expanded)
{
    KeyPosition at = cell();
    at.on_group = true;
    at.expanded = expanded;
    return at;
}

KeyPosition cell_select()
{
    KeyPosition at = cell();
    at.cell_select = true;
    return at;
}

KeyPosition tabbing(int row, int column, bool cycle)
{
    KeyPosition at = cell(row, column);
    at.focus_cell_on_tab = true;
    at.focus_cell_on_cycle = cycle;
    return at;
}

// with() works on a copy and returns it. The captureless lambdas in the table convert to this
// function-pointer parameter.
KeyPosition with(KeyPosition at, void (*change)(KeyPosition&))
{
    change(at);
    return at;
}

// Every default means handled with nothing changed. Braced initializers fill the fields in
// declaration order, so { true, r, keep, shift } sets handled, row, column and row_shift.
struct Expected {
    bool handled = true;
    int row = keep;
    int column = keep;
    ui::ShiftState row_shift = 0;
    bool toggle_expanded = false;
    bool show_editor = false;
    bool leave_when_unmoved = false;
};

Expected to_row(int r, ui::ShiftState shift = 0)
{
    return { true, r, keep, shift };
}
Expected to_column(int c)
{
    return { true, keep, c };
}
Expected to_cell(int r, int c)
{
    return { true, r, c };
}
Expected tab_to(int r, int c)
{
    // The seventh value sets leave_when_unmoved, so a Tab that cannot move is still handled but
    // marks itself as having stayed.
    return { true, r, c, 0, false, false, true };
}
const Expected stays {};
// Only handled is false; all other fields keep their defaults.
const Expected not_taken { false };
const Expected toggles { true, keep, keep, 0, true };
const Expected edits { true, keep, keep, 0, false, true };

struct NavigationRow {
    const char* name;
    std::uint16_t key;
    ui::ShiftState shift;
    KeyPosition at;
    Expected move;
};

class KeyNavigation : public testing::TestWithParam<NavigationRow> { };

TEST_P(KeyNavigation, MovesTheFocus)
{
    const NavigationRow& r = GetParam();
    const KeyMove move = navigate(r.key, r.shift, r.at);
    EXPECT_EQ(move.handled, r.move.handled);
    EXPECT_EQ(move.row, r.move.row);
    EXPECT_EQ(move.column, r.move.column);
    // row_shift matters only for a move that changes the row.
    if (move.row != keep) {
        EXPECT_EQ(move.row_shift, r.move.row_shift);
    }
    EXPECT_EQ(move.toggle_expanded, r.move.toggle_expanded);
    EXPECT_EQ(move.show_editor, r.move.show_editor);
    EXPECT_EQ(move.leave_when_unmoved, r.move.leave_when_unmoved);
}

using namespace ui::vk;

// Worked cases: PageDown from row 4 goes to 4 + (6 - 1) = 9, and PageUp to 4 - 5, stopped at 0.
// With one row in view a page moves one row, to 5. Shift+End moves both the row and the column, to
// row 9 and column 4. Tab at the last cell of the last row stays even with cycling on.
const NavigationRow navigation_rows[] = {
    { "UpMovesARow", up, 0, cell(), to_row(3) },
    { "ShiftDownExtendsTheSelection", down, ui::ssShift, cell(), to_row(5, ui::ssShift) },
    { "CtrlDownMovesWithoutSelecting", down, ui::ssCtrl, cell(), to_row(5) },
    { "UpAtTheTopStays", up, 0, cell(0), to_row(0) },
    { "DownWithoutAFocusedRowGoesToTheFirst", down, 0, cell(-1), to_row(0) },
    { "PageDownMovesTheRowsInViewLessOne", next, 0, cell(), to_row(9) },
    { "PageUpStopsAtTheFirstRow", prior, 0, cell(), to_row(0) },
    { "PageWithOneRowInViewMovesOne", next, 0, with(cell(), [](KeyPosition& at) { at.visible_rows = 1; }),
        to_row(5) },
    { "NoRowsNoMove", down, 0, with(cell(-1), [](KeyPosition& at) { at.row_count = 0; }), stays },
    { "HomeGoesToTheFirstRowAndCell", home, 0, cell(), to_cell(0, 0) },
    { "ShiftEndSelectsToTheLastRow", end, ui::ssShift, cell(), { true, 9, 4, ui::ssShift } },
    { "CtrlEndGoesToTheLastRowOnly", end, ui::ssCtrl, cell(), to_row(9) },
    { "HomeWithCellSelectStaysInTheRow", home, 0, cell_select(), to_column(0) },
    { "CtrlEndWithCellSelectGoesToTheLastCell", end, ui::ssCtrl, cell_select(), to_cell(9, 4) },
    { "EndWithoutColumnsFocusesNone", end, ui::ssCtrl,
        with(cell_select(), [](KeyPosition& at) { at.column_count = 0; }), to_cell(9, -1) },
    { "LeftMovesAColumn", left, 0, cell(), to_column(1) },
    { "RightAtTheLastColumnStays", right, 0, cell(4, 4), stays },
    { "RightFromAHiddenColumnGoesToTheFirst", right, 0, cell(4, -1), to_column(0) },
    { "LeftFromAHiddenColumnGoesToTheLast", left, 0, cell(4, -1), to_column(4) },
    { "LeftCollapsesAnExpandedGroup", left, 0, group_row(true), toggles },
    { "RightExpandsACollapsedGroup", right, 0, group_row(false), toggles },
    { "RightOnAnExpandedGroupMovesAColumn", right, 0, group_row(true), to_column(3) },
    { "TabWithoutTheOptionIsNotTaken", tab, 0, cell(), not_taken },
    { "TabMovesToTheNextCell", tab, 0, tabbing(4, 2, false), tab_to(keep, 3) },
    { "TabAtTheLastCellStopsWithoutCycle", tab, 0, tabbing(4, 4, false), tab_to(keep, keep) },
    { "TabAtTheLastCellCyclesToTheNextRow", tab, 0, tabbing(4, 4, true), tab_to(5, 0) },
    { "ShiftTabAtTheFirstCellCyclesBack", tab, ui::ssShift, tabbing(4, 0, true), tab_to(3, 4) },
    { "TabAtTheVeryLastCellStays", tab, 0, tabbing(9, 4, true), tab_to(keep, keep) },
    { "EnterOnAGroupToggles", enter, 0, group_row(false), toggles },
    { "EnterOpensTheEditor", enter, 0, cell(), edits },
    { "EnterGoesToTheNextCellWhenAsked", enter, 0,
        with(cell(), [](KeyPosition& at) { at.go_to_next_cell_on_enter = true; }), to_column(3) },
    { "EnterAtTheLastCellGoesToTheNextRow", enter, 0,
        with(cell(4, 4), [](KeyPosition& at) { at.go_to_next_cell_on_enter = true; }), to_cell(5, 0) },
    { "F2OpensTheEditor", vk_f2, 0, cell(), edits },
    { "KeypadPlusIsLeftToItsCharacter", vk_add, 0, group_row(false), not_taken },
    { "LetterIsNotTaken", 'A', 0, cell(), not_taken },
};

// Runs MovesTheFocus once for each row of navigation_rows.
INSTANTIATE_TEST_SUITE_P(Keys, KeyNavigation, testing::ValuesIn(navigation_rows), test::RowName());

} // namespace
} // namespace tavlo::grid
