#pragma once
// The dates a user types into the search dialog's range panel, brought to the
// process's date separator so that the grid reads them as dates.

#include <string>
#include <string_view>

namespace tavlo::gerlo {

// With the separator '-': every '/' and '\' becomes '-'. With any other
// separator: every '/', '\' and '-' becomes it. Then a text of exactly eight
// characters without the separator (yyyymmdd) gets it after the fourth and
// the sixth character. Anything else stays as typed.
std::string NormalizeDateText(std::string_view text, char separator);

} // namespace tavlo::gerlo
