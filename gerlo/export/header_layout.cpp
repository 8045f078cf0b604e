/*
 * Builds the column header rows of an export. make_header_cells turns each column into a header
 * cell. calculate_header_rows shifts rows so each shown bottom band starts at row 0.
 * order_header_cells sorts the cells by row, and split_header_rows cuts the sorted cells into
 * caption lists, one per row. The steps must run in that order, because splitting relies on cells
 * of one row being adjacent.
 */
#include "gerlo/export/header_layout.h"

#include <algorithm>
#include <utility>

namespace tavlo::gerlo {

std::vector<TxCellInfo> make_header_cells(std::span<const ExportColumn> columns)
{
    std::vector<TxCellInfo> cells;
    cells.reserve(columns.size());
    for (const ExportColumn& column : columns) {
        TxCellInfo cell;
        cell.Row = column.row;
        cell.Column = column.col;
        cell.Height = -1;
        // Integer arithmetic: 1.4 times a width is exact in tenths.
        cell.Width = column.width * 14 / 10;
        cell.Caption = column.caption;
        cell.RowSpan = column.line_count;
        cell.Reserved = -1;
        cell.ItemIndex = column.item_index;
        cell.Kind = HEADER_CELL_COLUMN;
        cell.BandIndex = column.band_index;
        cells.push_back(std::move(cell));
    }
    return cells;
}

int bottom_band_position(std::span<const int> bottom_bands, int band_index)
{
    const auto found = std::find(bottom_bands.begin(), bottom_bands.end(), band_index);
    return found == bottom_bands.end() ? -1 : static_cast<int>(found - bottom_bands.begin());
}

void calculate_header_rows(std::vector<TxCellInfo>& cells, std::span<const int> bottom_bands)
{
    // lowest[b] holds the smallest row of any cell in the bottom band at position b, with -1 while
    // none is seen. With rows 2 and 3, the cells move to rows 0 and 1.
    std::vector<int> lowest(bottom_bands.size(), -1);
    for (const TxCellInfo& cell : cells) {
        const int b = bottom_band_position(bottom_bands, cell.BandIndex);
        if (b >= 0 && (lowest[b] == -1 || lowest[b] > cell.Row))
            lowest[b] = cell.Row;
    }
    for (TxCellInfo& cell : cells) {
        const int b = bottom_band_position(bottom_bands, cell.BandIndex);
        if (b >= 0)
            cell.Row -= lowest[b];
    }
}

void order_header_cells(std::vector<TxCellInfo>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (cells[j].Kind == cells[best].Kind && cells[j].Row < cells[best].Row)
                best = j;
        if (best != i)
            std::swap(cells[i], cells[best]);
    }
}

std::vector<std::vector<std::string>> split_header_rows(std::span<const TxCellInfo> cells)
{
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An empty span gives no rows. Otherwise the first cell always opens the first row.
        if (i == 0 || cells[i].Row != cells[i - 1].Row)
            rows.emplace_back();
        rows.back().push_back(cells[i].Caption);
    }
    return rows;
}

} // namespace tavlo::gerlo
