#pragma once
// What an export reads of a banded table view, in the shapes the layout
// model takes: the visible columns as plain values, the shown bottom bands,
// the row shapes in view order, and the texts of data, group summary and
// footer cells. It only reads the rows the view's data view produces.
//
// The view is borrowed and must not change while the source is used.

#include <string>
#include <vector>

#include "platform/grid/value_view.h"

#include "gerlo/export/content_walk.h"
#include "gerlo/export/export_column.h"

namespace tavlo::grid {
class BandedColumn;
class BandedTableView;
}

namespace tavlo::gerlo {

class ExportViewSource : public ContentRows {
public:
    explicit ExportViewSource(const grid::BandedTableView& view);

    const grid::BandedTableView& view() const { return m_view; }

    bool shows_column_headers() const;
    bool shows_indicator() const;
    bool shows_footer() const;

    // In visible column order.
    const std::vector<ExportColumn>& columns() const { return m_columns; }
    int column_count() const { return static_cast<int>(m_columns.size()); }
    // The shown bottom bands' indexes, in display order.
    const std::vector<int>& bottom_bands() const { return m_bottom_bands; }

    int row_count() const override;
    ExportRowShape row_shape(int row) const override;

    // Appends the text of the data cell at view row `row`, visible position
    // `position`: the editor's display text for currency, combo and image
    // combo columns (as the grid shows them), the value's plain text for the
    // rest ("True"/"False" for Booleans, a check box without a value counting
    // as false, dates in the short date format).
    void append_cell_text(int row, int position, std::string& out) const;

    // The group footer text of the column at `position` for the group of
    // `level` that holds view row `row`; empty without such a summary.
    std::string group_summary_text(int level, int row, int position) const;

    // One footer text per visible position: the footer summary linked to the
    // column (the last one when several are), empty for the rest.
    std::vector<std::string> footer_texts() const;

private:
    // Reads the values of a run of rows column by column: the reads of one
    // column do not wait on each other, so the memory fetches of records
    // scattered by sorting and grouping overlap instead of queueing.
    void load_chunk(int first_row) const;
    const grid::ValueView& cell_value(int row, int position) const;

    const grid::BandedTableView& m_view;
    std::vector<const grid::BandedColumn*> m_visible;
    std::vector<ExportColumn> m_columns;
    std::vector<int> m_bottom_bands;
    // Per visible position: the editor shows the value (currency, combo).
    std::vector<char> m_editor_text;
    std::vector<char> m_check_box;
    // The values of rows [m_chunk_begin, m_chunk_end), position-major.
    mutable int m_chunk_begin = 0;
    mutable int m_chunk_end = 0;
    mutable std::vector<int> m_chunk_records;
    mutable std::vector<grid::ValueView> m_chunk_values;
};

} // namespace tavlo::gerlo
