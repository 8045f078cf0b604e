#pragma once
// Names of variables, datasets and fields are matched ignoring the case of
// ASCII letters (the way the template's script language treats
// identifiers); other characters, Hangul among them, compare as written.

#include <string>
#include <string_view>

namespace tavlo::report {

std::string fold_name(std::string_view name);
bool names_equal(std::string_view a, std::string_view b);

}  // namespace tavlo::report
