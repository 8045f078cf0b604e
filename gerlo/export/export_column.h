#pragma once
// What an exported file needs of one visible column, as plain values.

#include <string>

#include "platform/grid/align_horz.h"
#include "platform/grid/editor_kind.h"

namespace tavlo::gerlo {

// How a data cell turns its value into text and how the spreadsheet tags it.
enum class ExportCellKind {
    // Plain text editor: the text number format and the editor's alignment.
    Text,
    // Date or currency editor: the editor's alignment.
    Aligned,
    // Any other editor, or none: the width alone.
    Plain,
};

struct ExportColumn {
    std::string caption;
    int item_index = -1;
    // The band that holds the column, by band index.
    int band_index = -1;
    // Place in the band: row, position in that row, rows spanned.
    int row = 0;
    int col = 0;
    int line_count = 1;
    // Width in pixels.
    int width = 0;
    ExportCellKind cell_kind = ExportCellKind::Plain;
    grid::AlignHorz alignment = grid::AlignHorz::Left;
};

// The spreadsheet cell kind of an editor's settings (a column without any
// is Plain).
ExportCellKind export_cell_kind(grid::EditorKind kind);

} // namespace tavlo::gerlo
