#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tavlo::ui {

// A single-line text box. Positions (selection start and length) count
// characters. The maximum length counts bytes in the process's ANSI code page
// (949: a Hangul syllable takes 2), as the system's fields are sized; input
// that would pass it is refused, and a paste keeps only what fits. Every
// typed or committed character passes through on_key_press, which may change
// or swallow it; control characters do too (Ctrl+C arrives as 3, Ctrl+V as
// 22, Ctrl+X as 24, Ctrl+Z as 26, Backspace as 8), so a filter can refuse
// them. Setting the text from code is not limited.
class Edit : public Control {
public:
    Edit();

    std::string text() const;
    void set_text(const std::string& text);

    int max_length() const { return m_max_length; }
    void set_max_length(int bytes) { m_max_length = bytes < 0 ? 0 : bytes; }
    bool read_only() const { return m_read_only; }
    void set_read_only(bool value) { m_read_only = value; }
    char32_t password_char() const { return m_password_char; }
    void set_password_char(char32_t ch);
    bool auto_select() const { return m_auto_select; }
    void set_auto_select(bool value) { m_auto_select = value; }
    bool border() const { return m_border; }
    void set_border(bool value);

    int sel_start() const;
    void set_sel_start(int position);
    int sel_length() const;
    void set_sel_length(int length);
    std::string sel_text() const;
    void set_sel_text(const std::string& text);
    void select_all();
    void clear_selection();
    // Caret position in characters.
    int caret() const { return m_caret; }

    void cut_to_clipboard();
    void copy_to_clipboard();
    void paste_from_clipboard();
    void undo();

    std::function<void(Control&)> on_change;

    bool can_focus() const override { return true; }
    bool wants_chars() const override { return true; }
    bool wants_key(std::uint16_t key, ShiftState shift) const override;
    void paint(Canvas& canvas) override;
    void mouse_down(MouseButton button, ShiftState shift, Point p) override;
    void mouse_move(ShiftState shift, Point p) override;
    void dbl_click() override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    void key_press(char32_t& key) override;
    void composition(std::string_view text) override;
    void focus_changed(bool gained) override;

protected:
    void font_changed() override { m_offsets_valid = false; }

private:
    // Replaces the selection with text, keeping within the maximum length;
    // returns false when nothing could be inserted.
    bool replace_selection(const std::u32string& text, bool user_input);
    void changed();
    void set_caret(int position, bool extend);
    const std::vector<int>& offsets() const;
    int position_at(int x) const;
    Rect text_area() const;
    void scroll_to_caret();
    std::u32string shown() const;
    void update_text_input();

    std::u32string m_text;
    std::u32string m_undo_text;
    std::u32string m_composition;
    int m_anchor = 0;
    int m_caret = 0;
    int m_scroll = 0;
    int m_max_length = 0;
    bool m_read_only = false;
    char32_t m_password_char = 0;
    bool m_auto_select = true;
    bool m_border = true;
    bool m_selecting = false;
    mutable std::vector<int> m_offsets;
    mutable bool m_offsets_valid = false;
};

} // namespace tavlo::ui
