#pragma once

#include <string_view>

namespace tavlo::karvo {

// The number after the first six characters of a value name ("column12"
// gives 12); -1 when the rest is not a decimal integer. The first six
// characters are not compared with "column".
int column_number(std::string_view name);

} // namespace tavlo::karvo
