/*
 * Rewrites bold-tagged condition texts in left-to-right, case-insensitive replacement passes. Each
 * pass scans the output of the one before, so later patterns see the earlier removals.
 */
#include "gerlo/control/condition_text.h"

#include "platform/text/ascii_case.h"

namespace tavlo::gerlo {

namespace {

// Tags are ASCII, so folding ASCII letters only is enough and leaves the
// bytes of other characters alone.
bool matches_at(std::string_view text, std::size_t at, std::string_view pattern)
{
    return text::starts_with_ignoring_case(text.substr(at), pattern);
}

std::string replace_ignoring_case(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // After a match the scan jumps past the whole pattern, so text that was just inserted is
        // never rescanned in the same pass.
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
    // The previous pass turns "</b>" or "</B>" into " </b>", and this pass adds a second space and
    // the capital tag: "x</B>" becomes "x </b>" and then "x  </B>".
    return replace_ignoring_case(step3, "</B>", " </B>");
}

} // namespace tavlo::gerlo
