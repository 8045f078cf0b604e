#pragma once
// The column chooser of the save and print windows: two lists over a preview
// view, the columns that can be chosen and the columns that are chosen.
// Moving an entry between the lists shows or hides its column (and, in a
// view of several bands, the bands around it) in the preview, so the
// preview's visible columns are always the chosen ones.
//
// Each entry is a column's caption carrying the column itself, so two
// columns with the same caption stay apart.

namespace tavlo::grid {
class BandedColumn;
class BandedTableView;
}

namespace tavlo::ui {
class ListBox;
}

namespace tavlo::gerlo {

class ColumnChooser {
public:
    // The lists and the view are borrowed and must outlive the chooser.
    ColumnChooser(ui::ListBox& available, ui::ListBox& chosen, grid::BandedTableView& view);

    // Fills both lists from the view, in item order:
    // - a check-box column drawn with pictures of its own is hidden and
    //   listed nowhere;
    // - a hidden column the user did not hide (no hidden-by-user tag bit) is
    //   listed nowhere and stays hidden;
    // - any other check-box column is hidden and can be chosen;
    // - any other visible column is chosen, any other hidden one can be.
    void fill();

    // Moves the selected entry of the available list to the end of the
    // chosen one and shows its column (and, with several bands, its band
    // and that band's parent). Nothing without a selection.
    void add();
    // The mirror image: hides the column; with several bands, a band left
    // with no visible column and no visible child band is hidden, and then
    // its parent when it is left with no visible child band.
    void remove();

private:
    void show_column(grid::BandedColumn& column);
    void hide_column(grid::BandedColumn& column);

    ui::ListBox& m_available;
    ui::ListBox& m_chosen;
    grid::BandedTableView& m_view;
};

} // namespace tavlo::gerlo
