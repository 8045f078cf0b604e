#pragma once
// A text object. Its text may hold expressions between the expression
// delimiters ("[" and "]" unless changed): each is replaced by the value of
// the name it encloses when the memo prints (see ExpressionText and
// ValueResolver). A memo bound to a dataset field prints that field instead.

#include <optional>
#include <string>

#include "platform/report/alignment.h"
#include "platform/report/colour.h"
#include "platform/report/frame.h"
#include "platform/report/report_font.h"
#include "platform/report/report_object.h"

namespace tavlo::report {

class Memo : public ReportObject {
public:
    static constexpr std::string_view default_delimiters = "[,]";

    Memo() = default;

    ComponentKind kind() const override { return ComponentKind::memo; }
    std::string_view class_name() const override { return "ReportMemo"; }

    const std::string& text() const { return m_text; }
    void set_text(std::string text) { m_text = std::move(text); }

    ReportFont& font() { return m_font; }
    const ReportFont& font() const { return m_font; }
    void set_font(ReportFont font) { m_font = std::move(font); }

    Frame& frame() { return m_frame; }
    const Frame& frame() const { return m_frame; }
    void set_frame(Frame frame) { m_frame = frame; }

    // No fill colour: the memo is transparent.
    const std::optional<Colour>& fill() const { return m_fill; }
    void set_fill(std::optional<Colour> fill) { m_fill = fill; }

    HorizontalAlignment horizontal_alignment() const { return m_halign; }
    void set_horizontal_alignment(HorizontalAlignment a) { m_halign = a; }
    VerticalAlignment vertical_alignment() const { return m_valign; }
    void set_vertical_alignment(VerticalAlignment a) { m_valign = a; }

    bool word_wrap() const { return m_word_wrap; }
    void set_word_wrap(bool wrap) { m_word_wrap = wrap; }

    // The memo takes the width of its longest line when it prints.
    bool auto_width() const { return m_auto_width; }
    void set_auto_width(bool auto_width) { m_auto_width = auto_width; }

    // Off: the text prints exactly as written, brackets and all.
    bool allow_expressions() const { return m_allow_expressions; }
    void set_allow_expressions(bool allow) { m_allow_expressions = allow; }

    // Open and close delimiter separated by the first ',' ("[,]", "<%,%>").
    // When either part is empty the text holds no expressions.
    const std::string& expression_delimiters() const { return m_delimiters; }
    void set_expression_delimiters(std::string delimiters) { m_delimiters = std::move(delimiters); }

    // Grows downwards to show all of its text when its band stretches.
    bool stretch() const { return m_stretch; }
    void set_stretch(bool stretch) { m_stretch = stretch; }

    // Inner gaps between the frame and the text, and extra space between
    // lines (report units).
    double gap_x() const { return m_gap_x; }
    double gap_y() const { return m_gap_y; }
    double line_spacing() const { return m_line_spacing; }
    void set_gap_x(double gap) { m_gap_x = gap < 0 ? 0 : gap; }
    void set_gap_y(double gap) { m_gap_y = gap < 0 ? 0 : gap; }
    void set_line_spacing(double spacing) { m_line_spacing = spacing; }

    // Bound to a dataset field: prints the field of the current record.
    const std::string& dataset_name() const { return m_dataset; }
    const std::string& data_field() const { return m_field; }
    void set_data_binding(std::string dataset, std::string field)
    {
        m_dataset = std::move(dataset);
        m_field = std::move(field);
    }
    bool has_dataset() const { return !m_dataset.empty(); }

protected:
    Memo(const Memo&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    std::string m_text;
    ReportFont m_font;
    Frame m_frame;
    std::optional<Colour> m_fill;
    HorizontalAlignment m_halign = HorizontalAlignment::left;
    VerticalAlignment m_valign = VerticalAlignment::top;
    bool m_word_wrap = true;
    bool m_auto_width = false;
    bool m_allow_expressions = true;
    bool m_stretch = false;
    std::string m_delimiters { default_delimiters };
    double m_gap_x = 2;
    double m_gap_y = 1;
    double m_line_spacing = 2;
    std::string m_dataset;
    std::string m_field;
};

} // namespace tavlo::report
