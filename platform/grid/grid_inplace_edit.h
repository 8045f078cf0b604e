#pragma once

#include "platform/ui/edit.h"

namespace tavlo::grid {

class GridEditing;

// The text box a grid places over the cell being edited. Enter posts,
// Escape cancels, Tab and the vertical keys post and move on, leaving the
// box posts; everything else is plain text editing.
class GridInplaceEdit : public ui::Edit {
public:
    explicit GridInplaceEdit(GridEditing& editing);

    bool wants_key(std::uint16_t key, ui::ShiftState shift) const override;
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;
    void dbl_click() override;
    void focus_changed(bool gained) override;

private:
    GridEditing& m_editing;
};

} // namespace tavlo::grid
