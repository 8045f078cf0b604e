#include "gerlo/control/condition_text.h"

namespace tavlo::gerlo {

namespace {

char ascii_lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tags are ASCII, so folding ASCII letters only is enough and leaves the
// bytes of other characters alone.
bool matches_at(std::string_view text, std::size_t at, std::string_view pattern)
{
    if (text.size() - at < pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (ascii_lower(text[at + i]) != ascii_lower(pattern[i]))
            return false;
    return true;
}

std::string replace_ignoring_case(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (matches_at(text, i, from)) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

std::string CleanSearchCondition(std::string_view text)
{
    const std::string step1 = replace_ignoring_case(text, "<b></b>", "");
    return replace_ignoring_case(step1, "<b>\r</b>", "");
}

std::string CleanConditionText(std::string_view text)
{
    const std::string step2 = CleanSearchCondition(text);
    const std::string step3 = replace_ignoring_case(step2, "</b>", " </b>");
    return replace_ignoring_case(step3, "</B>", " </B>");
}

} // namespace tavlo::gerlo
