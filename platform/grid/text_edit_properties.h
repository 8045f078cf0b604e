#pragma once

#include "platform/grid/edit_properties.h"

namespace tavlo::grid {

// A plain text editor ("TcxTextEditProperties"); the base of the editors
// that edit text in the cell (currency, mask, hyperlink, combo box).
class TextEditProperties : public EditProperties {
public:
    TextEditProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::Text; }
    std::unique_ptr<EditProperties> clone() const override;

    // Refuses a text longer than the maximum length (in characters).
    Value parse_edit_text(std::string_view text) const override;

    // All text is selected when the editor opens.
    bool auto_select() const { return m_auto_select; }
    void set_auto_select(bool value);
    // The selection is hidden while the editor has no focus.
    bool hide_selection() const { return m_hide_selection; }
    void set_hide_selection(bool value);
    // Most characters that can be typed; 0 means no limit (negative counts as 0).
    int max_length() const { return m_max_length; }
    void set_max_length(int length);
    // Left-aligned while editing, whatever the display alignment.
    bool use_left_alignment_on_editing() const { return m_use_left_alignment_on_editing; }
    void set_use_left_alignment_on_editing(bool value);
    // The typed text is checked when Enter is pressed.
    bool validate_on_enter() const { return m_validate_on_enter; }
    void set_validate_on_enter(bool value);

protected:
    TextEditProperties(const TextEditProperties& other) = default;
    // The length check of parse_edit_text for subclasses.
    void check_length(std::string_view text) const;

private:
    bool m_auto_select = true;
    bool m_hide_selection = true;
    int m_max_length = 0;
    bool m_use_left_alignment_on_editing = true;
    bool m_validate_on_enter = false;
};

} // namespace tavlo::grid
