#pragma once
// The text file writer: the grid's captions and rows as plain text in the
// system's ANSI code page (949), lines ending CR LF except the footer line,
// which ends the file. Two layouts:
//   bar-separated (separated() == 1, the default): every cell followed by "|";
//   fixed-width (0): every value right-aligned in a field as wide, in bytes
//   of the code page, as the widest value of its column, no separators.
// Header lines are the same in both: "|" first when the view shows its
// indicator, then each caption followed by "|"; captions are neither
// filtered nor padded. The row-number cell leads data, summary and footer
// lines when the view shows its indicator.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gerlo/export/tx_custom_file_export.h"

namespace tavlo::gerlo {

class RowSpill;

class TxTextFileExport : public TxCustomFileExport {
public:
    TxTextFileExport(const grid::BandedTableView& view, const std::string& file_name);

    std::uint8_t separated() const { return m_separated; }
    void set_separated(std::uint8_t value) { m_separated = value; }

    // One cell's text; position -1 is the row-number cell with `number`.
    // Not writing: the bare (filtered) text; writing: followed by "|", or
    // right-aligned in the column's width in the fixed-width layout.
    std::string FormatCell(const std::string& text, int position, bool writing, int number = 0) const;
    // The row text followed by CR LF.
    std::string EndRow(const std::string& row) const;
    void InsertHeaderList();
    // Measuring (fixed-width widths) or writing pass over the content.
    void InsertContentList(bool writing);
    // Writes the whole file and puts it in the target's place; raises the
    // failure of a write (the target then stays as it was).
    void Execute();

    // Fixed-width layout: the widest value of each visible position, in
    // bytes; filled by the measuring pass.
    const std::vector<int>& column_widths() const { return m_column_widths; }

private:
    class LineSink;

    void insert_content(bool writing, RowSpill* spill);

    std::uint8_t m_separated = 1;
    std::vector<int> m_column_widths;
    int m_row_number_width = 0;
};

} // namespace tavlo::gerlo
