#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/shift_state.h"

namespace tavlo::grid {

class BandedColumn;
class GridControl;
class GridInplaceEdit;

// A grid's in-place editing: the text box over the focused cell, made on
// first use, and the cell it edits. Posting stores the text through the
// column's editor settings; a text they refuse keeps the box open.
class GridEditing {
public:
    explicit GridEditing(GridControl& grid);
    GridEditing(const GridEditing&) = delete;
    GridEditing& operator=(const GridEditing&) = delete;

    bool active() const { return m_editing; }
    GridInplaceEdit* editor() const { return m_editor; }
    // The edited cell; -1 when not editing.
    int record() const { return m_record; }
    int item() const { return m_item; }

    // Whether the user may change a column's cells.
    bool can_edit(int item_index) const;
    // Whether the column's cells are edited as text in the box.
    bool text_editable(const BandedColumn& column) const;

    bool show(std::string_view initial_text, bool replace);
    bool post();
    void cancel();
    // Drops an edit whose cell may have moved (records or columns added or
    // removed meanwhile).
    void check_cell();
    // Hands the box over to be destroyed with the grid; editing ends.
    GridInplaceEdit* take_editor();

    // From the box. Keys it passes on; true when handled.
    bool editor_key(std::uint16_t key, ui::ShiftState shift);
    void editor_lost_focus();
    void editor_dbl_click();

private:
    void close();

    GridControl& m_grid;
    GridInplaceEdit* m_editor = nullptr;
    bool m_editing = false;
    bool m_closing = false;
    int m_record = -1;
    int m_item = -1;
    // Records and columns when the editor opened: when either count changes
    // the indexes may name other cells, so the edit is dropped.
    int m_record_count = 0;
    int m_column_count = 0;
};

} // namespace tavlo::grid
