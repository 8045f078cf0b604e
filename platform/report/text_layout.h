#pragma once
// Breaks a memo's text into lines: at line breaks ("\r\n", "\n" or "\r"; one
// break at the very end adds no line), and, when wrapping, before the word
// that would pass the width. A word wider than the whole line breaks between
// characters; blanks at a wrap are dropped, blanks that begin a paragraph are
// kept. Widths come from the measurer, so the result is the same wherever it
// is drawn. Page markers are measured as two digits.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/report/report_font.h"

namespace tavlo::report {

class TextMeasurer;

struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    double width = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

class TextLayout {
public:
    explicit TextLayout(TextMeasurer& measurer)
        : m_measurer(measurer)
    { }

    // Replaces `lines`. Without wrapping, or with a width of 0 or less, each
    // paragraph is one line.
    void break_lines(
        std::string_view text, const ReportFont& font, double width, bool wrap, std::vector<TextLine>& lines);

    double measure(std::string_view piece, const ReportFont& font);

private:
    void wrap_paragraph(std::string_view text, std::size_t begin, std::size_t end, const ReportFont& font,
        double width, std::vector<TextLine>& lines);

    TextMeasurer& m_measurer;
};

} // namespace tavlo::report
