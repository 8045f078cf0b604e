#pragma once
// The order of an exported file's content rows, as a function of the view's
// row shapes: a data row for every data row of the view, in view order, and
// a summary row for every group when it ends, groups closing innermost first
// immediately before the group row that ends them, and every group still open
// after the last row. Group rows write nothing of their own.

namespace tavlo::gerlo {

// What the walk needs of one view row.
struct ExportRowShape {
    bool is_group = false;
    // A group row's grouping level (0 = outermost).
    int level = 0;
};

class ContentRows {
public:
    virtual ~ContentRows() = default;
    virtual int row_count() const = 0;
    virtual ExportRowShape row_shape(int row) const = 0;
};

class ContentVisitor {
public:
    virtual ~ContentVisitor() = default;
    // A data row at view row position `row`.
    virtual void data_row(int row) = 0;
    // The summary of the group of `level` whose group row is at `group_row`;
    // `current_row` is the row that closes it (the next group row, or the
    // view's last row at the end), whose number the summary row shows.
    virtual void summary_row(int level, int group_row, int current_row) = 0;
};

// Walks the rows; returns the current row at the end (the last row), -1
// without rows. An exception from the visitor passes on.
int walk_content(const ContentRows& rows, ContentVisitor& visitor);

} // namespace tavlo::gerlo
