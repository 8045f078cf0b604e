/*
 * Splits a memo text into literal and expression segments in one left-to-right scan, using
 * delimiters that parse reads from "open,close" text; expand then walks the segments in order.
 */
#include "platform/report/expression_text.h"

#include "platform/text/blanks.h"

namespace tavlo::report {

std::optional<ExpressionDelimiters> ExpressionDelimiters::parse(std::string_view text)
{
    // Only the first ',' splits, so "a,b,c" gives open "a" and close "b,c". A ',' first or last
    // leaves an empty part and gives nothing, so parse never yields an empty delimiter.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= text.size())
        return std::nullopt;
    return ExpressionDelimiters { std::string(text.substr(0, comma)), std::string(text.substr(comma + 1)) };
}

ExpressionText::ExpressionText(std::string_view text, const ExpressionDelimiters& delimiters)
{
    std::string literal;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto open = text.find(delimiters.open, position);
        if (open == std::string_view::npos)
            break;
        const auto inner = open + delimiters.open.size();
        // The close is searched from the open's end: with "[,]", "Sum: [ x ]!" gives "Sum: ",
        // expression "x", then "!".
        const auto close = text.find(delimiters.close, inner);
        if (close == std::string_view::npos)
            break;
        const std::string_view name = text::trim_spaces_and_tabs(text.substr(inner, close - inner));
        if (name.empty()) {
            // Nothing to evaluate: keep the delimiters as they were written.
            literal.append(text.substr(position, close + delimiters.close.size() - position));
        } else {
            literal.append(text.substr(position, open - position));
            // Literal text kept from blank expressions accumulates here, so it joins the following
            // run into one segment.
            if (!literal.empty())
                m_segments.push_back({ false, std::move(literal) });
            literal.clear();
            m_segments.push_back({ true, std::string(name) });
            m_has_expressions = true;
        }
        position = close + delimiters.close.size();
    }
    // Whatever follows the last close, including an unmatched open delimiter, stays literal.
    literal.append(text.substr(position));
    if (!literal.empty())
        m_segments.push_back({ false, std::move(literal) });
}

} // namespace tavlo::report
