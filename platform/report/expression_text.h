#pragma once
// A memo text split into literal runs and expressions. An expression is the
// text between an open delimiter and the next close delimiter, trimmed of
// blanks; an open delimiter without a close one, or enclosing nothing but
// blanks, stays literal text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::report {

struct ExpressionDelimiters {
    std::string open;
    std::string close;

    // Splits at the first ','. Nothing when there is no ',' or either part
    // is empty: such a memo holds no expressions.
    static std::optional<ExpressionDelimiters> parse(std::string_view text);
};

class ExpressionText {
public:
    struct Segment {
        bool is_expression;
        std::string text;
    };

    ExpressionText() = default;
    ExpressionText(std::string_view text, const ExpressionDelimiters& delimiters);

    const std::vector<Segment>& segments() const { return m_segments; }
    bool has_expressions() const { return m_has_expressions; }

    // Appends the text with each expression replaced by what `resolve(name,
    // out)` appends.
    template <class Resolve> void expand(Resolve&& resolve, std::string& out) const
    {
        for (const Segment& segment : m_segments) {
            if (segment.is_expression)
                resolve(std::string_view(segment.text), out);
            else
                out += segment.text;
        }
    }

private:
    std::vector<Segment> m_segments;
    bool m_has_expressions = false;
};

} // namespace tavlo::report
