#pragma once
// The read-only preview of the control's grid that the save and print
// windows show: a grid of its own in the window, a second grid adapter bound
// to it, and a copy of the control's view (columns, bands, their settings
// and marks) and records. The control's own grid is never changed through it.
//
// The preview's groups are always expanded; nothing in it can be edited,
// inserted or deleted; the user may hide columns but not sort, filter or
// move them, nor move bands; it shows no group-by box. The save window's
// preview shows no band headers either; the print window's keeps them (and
// the header height) as the control shows them, since the report prints
// what the preview shows.

#include <memory>

#include "platform/ui/rect.h"

namespace tavlo::grid {
class BandedTableView;
class GridControl;
}

namespace tavlo::ui {
class Control;
}

namespace tavlo::gerlo {

class TTavloAdapter;

class PreviewGrid {
public:
    // Adds the grid "cxGridPreview" to `parent` (which owns it) at `bounds`.
    PreviewGrid(ui::Control& parent, const ui::Rect& bounds);
    ~PreviewGrid();
    PreviewGrid(const PreviewGrid&) = delete;
    PreviewGrid& operator=(const PreviewGrid&) = delete;

    grid::GridControl& grid() const { return m_grid; }
    // Null until copy_from.
    grid::BandedTableView* view() const;
    TTavloAdapter& adapter() const { return *m_adapter; }

    enum class Headers { hidden, as_in_control };

    // Copies the control's view and records, and the adapter settings the
    // preview shows (sequence numbers, first number, default folder). Does
    // nothing when the source has no view.
    void copy_from(const TTavloAdapter& source, Headers band_headers = Headers::hidden);

private:
    grid::GridControl& m_grid;
    std::unique_ptr<TTavloAdapter> m_adapter;
};

} // namespace tavlo::gerlo
