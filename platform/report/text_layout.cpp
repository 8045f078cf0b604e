/*
 * Splits text into lines for one font and a given width, measuring pieces through the measurer.
 * break_lines cuts the text into paragraphs at CR, LF or CRLF. When wrapping is on and the width
 * is positive, it hands each paragraph to wrap_paragraph, which packs blank-separated words
 * greedily and splits a word between scalar values when the word alone is too wide. Each TextLine
 * holds a start offset into the original text, a byte length and a measured width.
 */
#include "platform/report/text_layout.h"

#include "platform/report/page_markers.h"
#include "platform/report/text_measurer.h"
#include "platform/text/blanks.h"
#include "platform/text/utf8.h"

namespace tavlo::report {

namespace {

// A piece whose width matches the room left, up to rounding, still fits.
constexpr double k_tolerance = 1e-6;

} // namespace

double TextLayout::measure(std::string_view piece, const ReportFont& font)
{
    if (piece.empty())
        return 0;
    // Text holding page markers is measured after with_marker_stand_ins is applied, not as
    // written.
    if (has_page_markers(piece))
        return m_measurer.text_width(with_marker_stand_ins(piece), font);
    return m_measurer.text_width(piece, font);
}

void TextLayout::break_lines(
    std::string_view text, const ReportFont& font, double width, bool wrap, std::vector<TextLine>& lines)
{
    lines.clear();
    if (text.empty())
        return;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find_first_of("\r\n", begin);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        if (wrap && width > 0)
            wrap_paragraph(text, begin, end, font, width, lines);
        else
            lines.push_back({ begin, end - begin, measure(text.substr(begin, end - begin), font) });
        if (last)
            break;
        std::size_t next = end + 1;
        // CRLF counts as a single break, so "a\r\nb" gives the lines "a" and "b" rather than a
        // blank line between them.
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        if (next >= text.size())
            break; // a break at the very end opens no new line
        begin = next;
    }
}

void TextLayout::wrap_paragraph(std::string_view text, std::size_t begin, std::size_t end,
    const ReportFont& font, double width, std::vector<TextLine>& lines)
{
    std::size_t line_begin = begin;
    std::size_t line_end = begin;
    double line_width = 0;
    bool line_empty = true;
    bool paragraph_start = true;

    // Places [from, to) from the start of an empty line onwards, breaking
    // between characters; what is left stays as the current line.
    auto break_characters = [&](std::size_t from, std::size_t to) {
        line_begin = from;
        line_width = 0;
        std::size_t position = from;
        while (position < to) {
            std::size_t next = position;
            text::next_scalar_value(text, next);
            // The step is clamped so that a scalar value never runs past the end of the word.
            if (next > to)
                next = to;
            const double w = measure(text.substr(position, next - position), font);
            if (position > line_begin && line_width + w > width + k_tolerance) {
                lines.push_back({ line_begin, position - line_begin, line_width });
                line_begin = position;
                line_width = 0;
            }
            line_width += w;
            position = next;
        }
        line_end = to;
        line_empty = false;
    };

    std::size_t i = begin;
    while (i < end) {
        std::size_t j = i;
        while (j < end && text::is_space_or_tab(text[j]))
            ++j;
        std::size_t k = j;
        while (k < end && !text::is_space_or_tab(text[k]))
            ++k;
        if (j == k)
            break; // blanks at the end of a paragraph take no room
        const double blank_width = j > i ? measure(text.substr(i, j - i), font) : 0;
        const double word_width = measure(text.substr(j, k - j), font);
        if (line_empty) {
            // Leading blanks are kept only on a paragraph's first line. After a wrap, the blanks
            // before the word are dropped, so with room for three letters "ab cd" gives "ab" then
            // "cd".
            const std::size_t from = paragraph_start ? i : j;
            const double needed = (paragraph_start ? blank_width : 0) + word_width;
            if (needed <= width + k_tolerance) {
                line_begin = from;
                line_end = k;
                line_width = needed;
                line_empty = false;
            } else {
                break_characters(from, k);
            }
        } else if (line_width + blank_width + word_width <= width + k_tolerance) {
            line_end = k;
            line_width += blank_width + word_width;
        } else {
            // The finished line ends with its last word, so the blanks at the wrap belong to
            // neither line.
            lines.push_back({ line_begin, line_end - line_begin, line_width });
            if (word_width <= width + k_tolerance) {
                line_begin = j;
                line_end = k;
                line_width = word_width;
            } else {
                break_characters(j, k);
            }
        }
        paragraph_start = false;
        i = k;
    }
    // A paragraph with no words (empty, or only blanks) still yields one empty, zero-width line at
    // its start.
    if (line_empty)
        lines.push_back({ begin, 0, 0 });
    else
        lines.push_back({ line_begin, line_end - line_begin, line_width });
}

} // namespace tavlo::report
