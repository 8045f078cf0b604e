#pragma once
// The header rows of an exported file, as a function of the visible columns:
// one cell per column in visible order (make_header_cells), rows made
// relative to each band's topmost shown row (calculate_header_rows), the
// cells put in row order (order_header_cells) and cut into rows of captions
// (split_header_rows). Band captions are never exported, and no cell spans
// several columns or rows in the file.

#include <span>
#include <string>
#include <vector>

#include "gerlo/export/export_column.h"
#include "gerlo/export/tx_cell_info.h"

namespace tavlo::gerlo {

// One column-header cell per column, in the given (visible) order.
std::vector<TxCellInfo> make_header_cells(std::span<const ExportColumn> columns);

// The position of a band among the shown bottom bands (given by band index in
// display order), or -1.
int bottom_band_position(std::span<const int> bottom_bands, int band_index);

// Within every shown bottom band, the topmost band row that holds a cell
// becomes row 0 and the rows below keep their distances. Cells of a band that
// is not among `bottom_bands` keep their rows.
void calculate_header_rows(std::vector<TxCellInfo>& cells, std::span<const int> bottom_bands);

// Puts the cells in order of Row by a selection sort that swaps, so cells of
// equal rows may change places; cells that all lie in row 0 keep their order.
void order_header_cells(std::vector<TxCellInfo>& cells);

// Cuts ordered cells into header rows: a new row starts at every cell whose
// Row differs from the previous cell's. Each row holds the captions in order.
std::vector<std::vector<std::string>> split_header_rows(std::span<const TxCellInfo> cells);

} // namespace tavlo::gerlo
