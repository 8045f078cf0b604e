#include "karvo/report/memo_substitution.h"

#include <string>
#include <string_view>

#include "platform/report/memo.h"
#include "platform/report/variable_store.h"
#include "platform/text/ascii_case.h"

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
    const std::string folded = text::lower_ascii(name);
    return folded == "pagetitle" || folded == "subtitle" || folded == "subtitle2";
}

} // namespace

void substitute_memo(report::Memo& memo, const report::VariableStore& script_variables)
{
    const std::string_view delimiters = memo.expression_delimiters();
    const auto comma = delimiters.find(',');
    if (comma == std::string_view::npos)
        return;
    const std::string_view open = delimiters.substr(0, comma);
    const std::string_view close = delimiters.substr(comma + 1);
    if (open.empty() || close.empty())
        return;

    // The name is taken as if both delimiters were one character long, from
    // the first open to the first close delimiter: exact for a text that is
    // one bracketed name, and a name matching no variable for other texts.
    const std::string_view text = memo.text();
    const long o = position(text, open);
    const long c = position(text, close);
    const std::string_view name = substring(text, o + 1, c - 2);
    if (name.empty())
        return;
    const report::Value* value = script_variables.find(name);
    if (!value || value->is_null())
        return;
    if (is_title_variable(name))
        return;
    memo.set_text(value->kind() == report::Value::Kind::text ? value->text() : value->to_text());
    memo.set_allow_expressions(false);
}

} // namespace tavlo::karvo
