#include "karvo/report/memo_substitution.h"

#include <string>
#include <string_view>

#include "platform/report/expression_text.h"
#include "platform/report/memo.h"
#include "platform/report/name_folding.h"
#include "platform/report/report.h"

namespace tavlo::karvo {

namespace {

// The classic one-based substring: a start before the text counts from its
// first character, a negative length takes nothing.
std::string_view substring(std::string_view text, long start, long length)
{
    if (start < 1)
        start = 1;
    if (length <= 0 || start > static_cast<long>(text.size()))
        return {};
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

long position(std::string_view text, std::string_view what)
{
    const auto at = text.find(what);
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

bool is_title_variable(std::string_view name)
{
    const std::string folded = report::fold_name(name);
    return folded == "pagetitle" || folded == "subtitle" || folded == "subtitle2";
}

// The value the memo prints for a name, or null when the name is not a
// script variable with a value, or is a title variable the engine evaluates.
const report::Value* substituted_value(const report::Report& report, std::string_view name)
{
    const report::Value* value = report.find_script_variable(name);
    if (!value || value->is_null() || is_title_variable(name))
        return nullptr;
    return value;
}

} // namespace

void substitute_memo(report::Memo& memo, const report::Report& report)
{
    const auto delimiters = report::ExpressionDelimiters::parse(memo.expression_delimiters());
    if (!delimiters)
        return;

    // The first name is taken as if both delimiters were one character long,
    // from the first open to the first close delimiter: exact for a text that
    // starts with a bracketed name, and a name matching no variable for a
    // text with something before its first bracket.
    const std::string_view text = memo.text();
    const long o = position(text, delimiters->open);
    const long c = position(text, delimiters->close);
    const std::string_view first = substring(text, o + 1, c - 2);
    if (first.empty() || !substituted_value(report, first))
        return;

    std::string printed;
    const report::ExpressionText expressions(text, *delimiters);
    for (const report::ExpressionText::Segment& segment : expressions.segments()) {
        if (!segment.is_expression) {
            printed += segment.text;
            continue;
        }
        const report::Value* value = substituted_value(report, segment.text);
        // A name for the engine (a field, a page number, a title) needs the
        // memo's expressions on; the engine then prints the variables too.
        if (!value)
            return;
        printed += value->kind() == report::Value::Kind::text ? value->text() : value->to_text();
    }
    memo.set_text(std::move(printed));
    memo.set_allow_expressions(false);
}

} // namespace tavlo::karvo
