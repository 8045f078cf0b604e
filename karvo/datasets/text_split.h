#pragma once
// The library's small text splitters. Their edge cases are part of what hosts
// see (how many field names an empty list gives, how many records a trailing
// separator makes), so they follow fixed rules rather than a general split.

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::karvo {

// Appends to `pieces` (without clearing it) every piece between separators;
// the text after the last separator is always appended, so "" gives one
// empty piece and "A|B|" gives "A", "B" and "".
void split_text(std::string_view text, char separator, std::vector<std::string>& pieces);

// Replaces `pieces` with the pieces of a delimited record string: "" gives
// none, a lone separator two empty pieces, and a text ending in the separator
// an empty last piece.
void split_record_string(std::u16string_view text, char16_t separator, std::vector<std::u16string>& pieces);

// The number after the first six characters of a value name ("column12"
// gives 12); -1 when the rest is not a decimal integer. The first six
// characters are not compared with "column".
int column_number(std::string_view name);

} // namespace tavlo::karvo
