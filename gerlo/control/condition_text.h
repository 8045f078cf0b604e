#pragma once
// The condition and footer texts the print and save windows show: the host
// sends them with bold tags, which the report's memos need in one form.

#include <string>
#include <string_view>

namespace tavlo::gerlo {

// SearchCondition: drops empty bold pairs and bold pairs around a bare line
// break.
std::string CleanSearchCondition(std::string_view text);

// SearchCondition2 and FooterContents: as CleanSearchCondition, then every
// closing bold tag becomes two spaces and "</B>" (the memo renderer needs
// the gap before the tag).
std::string CleanConditionText(std::string_view text);

} // namespace tavlo::gerlo
