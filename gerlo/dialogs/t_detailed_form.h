#pragma once
// The detail window: one record as a two-column table, column captions on
// the left and the record's display texts on the right. The window sizes
// itself to its texts; nothing in it can be edited.
//
// Use: construct (FormCreate runs), AddItem for each pair, BuildLayout once,
// show modally, destroy. Properties changed after BuildLayout do not reach
// the cells already made. The class publishes its integer and colour
// properties under the class name "TdetailedForm"; the two fonts are
// reached through the accessors only (a font is not a published object).

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/form.h"
#include "platform/ui/size.h"

namespace tavlo::ui {
class Label;
class Shape;
}

namespace tavlo::gerlo {

class TdetailedForm : public ui::Form, public base::Persistent {
public:
    // `owner` is the form of the control that opens the window (may be null).
    explicit TdetailedForm(ui::Form* owner);
    ~TdetailedForm() override;

    std::string_view class_name() const override { return "TdetailedForm"; }

    // --- published properties, in pixels
    int left_margin() const { return m_left_margin; }
    void set_left_margin(int value) { m_left_margin = value; }
    int right_margin() const { return m_right_margin; }
    void set_right_margin(int value) { m_right_margin = value; }
    int top_margin() const { return m_top_margin; }
    void set_top_margin(int value) { m_top_margin = value; }
    int bottom_margin() const { return m_bottom_margin; }
    void set_bottom_margin(int value) { m_bottom_margin = value; }
    int label_left_margin() const { return m_label_left_margin; }
    void set_label_left_margin(int value) { m_label_left_margin = value; }
    int label_right_margin() const { return m_label_right_margin; }
    void set_label_right_margin(int value) { m_label_right_margin = value; }
    int label_top_margin() const { return m_label_top_margin; }
    void set_label_top_margin(int value) { m_label_top_margin = value; }
    // Kept for the published set; the layout does not use it.
    int label_bottom_margin() const { return m_label_bottom_margin; }
    void set_label_bottom_margin(int value) { m_label_bottom_margin = value; }
    int cell_height() const { return m_cell_height; }
    void set_cell_height(int value) { m_cell_height = value; }

    // The background around the table is the form's own colour.
    ui::Colour frame_color() const { return color(); }
    void set_frame_color(ui::Colour value) { set_color(value); }
    ui::Colour header_color() const { return m_header_color; }
    void set_header_color(ui::Colour value) { m_header_color = value; }
    ui::Colour content_color() const { return m_content_color; }
    void set_content_color(ui::Colour value) { m_content_color = value; }
    ui::Colour line_color() const { return m_line_color; }
    void set_line_color(ui::Colour value) { m_line_color = value; }

    // The form owns both fonts; writing copies the given font's settings.
    const ui::Font& header_font() const { return m_header_font; }
    void set_header_font(const ui::Font& font) { m_header_font.assign(font); }
    const ui::Font& content_font() const { return m_content_font; }
    void set_content_font(const ui::Font& font) { m_content_font.assign(font); }

    // --- the table
    void AddItem(const std::string& header, const std::string& content);
    int item_count() const;
    const std::vector<std::string>& headers() const { return m_headers; }
    const std::vector<std::string>& contents() const { return m_contents; }

    // Label margins plus the widest text (0 without pairs).
    int HeaderWidth() const;
    int ContentWidth() const;

    // Sizes the client area and creates, row after row, header cell, header
    // text, content cell, content text (later ones drawn on top). Rows
    // overlap by one pixel, and so do the two cells of a row, so that
    // neighbours share their border line. The window is never larger than
    // the screen: a table wider than it wraps its texts within their cells
    // (detail_columns.h), each row growing by the lines it needs, and a
    // table taller than it scrolls.
    void BuildLayout();

    // How far the table is scrolled up, in pixels (0 while it fits).
    int scroll_offset() const { return m_scroll; }
    void scroll_to(int offset);

protected:
    // Escape closes the window: it has no button, and without a window
    // manager's close box the keyboard is the only way out. The arrows,
    // Page Up/Down, Home and End scroll a table taller than the window.
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;
    bool mouse_wheel(ui::ShiftState shift, int delta, ui::Point p) override;

private:
    void FormCreate();
    void clear_cells();
    ui::Shape& add_cell(int left, int top, int width, ui::Colour fill, const std::string& name);
    // A text in a column whose text area is `width` pixels wide: wrapped
    // when it is wider.
    ui::Label& add_text(int left, int top, int width, const std::string& text, const ui::Font& font,
        ui::Colour background, const std::string& name);

    int m_left_margin = 0;
    int m_right_margin = 0;
    int m_top_margin = 0;
    int m_bottom_margin = 0;
    int m_label_left_margin = 0;
    int m_label_right_margin = 0;
    int m_label_top_margin = 0;
    int m_label_bottom_margin = 0;
    int m_cell_height = 0;
    ui::Colour m_header_color = 0;
    ui::Colour m_content_color = 0;
    ui::Colour m_line_color = 0;
    ui::Font m_header_font;
    ui::Font m_content_font;
    std::vector<std::string> m_headers;
    std::vector<std::string> m_contents;
    // The cells of the last BuildLayout (children of the form) and their
    // tops while not scrolled.
    std::vector<ui::Control*> m_cells;
    std::vector<int> m_cell_tops;
    int m_table_height = 0;
    int m_scroll = 0;
};

// The width and height of a text in a font; 0 × 0 when it cannot be
// measured. With a width, the text is wrapped at that width.
ui::Size measure_detail_text(const ui::Font& font, std::string_view text);
ui::Size measure_detail_text(const ui::Font& font, std::string_view text, int width);

} // namespace tavlo::gerlo
