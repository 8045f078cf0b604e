/*
 * Maps a grid editor kind to its export cell kind: Text stays Text, date and currency become
 * Aligned, and every other kind becomes Plain.
 */
#include "gerlo/export/export_column.h"

namespace tavlo::gerlo {

ExportCellKind export_cell_kind(grid::EditorKind kind)
{
    switch (kind) {
    case grid::EditorKind::Text:
        return ExportCellKind::Text;
    case grid::EditorKind::Date:
    case grid::EditorKind::Currency:
        return ExportCellKind::Aligned;
    default:
        return ExportCellKind::Plain;
    }
}

} // namespace tavlo::gerlo
