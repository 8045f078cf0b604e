#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::gerlo {

// Fills `list` with the fields of `text` (UTF-8) cut at every occurrence of
// `delimiter`, in order and empty fields included: k delimiters give k + 1
// fields, an empty text gives none (the record-string rule of
// text::for_each_record_piece). The list is cleared first; a null list is
// left alone. A delimiter that is not a Unicode scalar value never matches.
//
// The record strings of AddRecords go through here (code 2 between records,
// code 1 between fields), so the cost is one pass over the text.
void SplitText(std::vector<std::string>* list, std::string_view text, char32_t delimiter);

// The same fields as views into `text`, which must outlive them: for callers
// that only read the fields (loading a million records), this saves a copy
// of every field.
void split_text_views(std::vector<std::string_view>& fields, std::string_view text, char32_t delimiter);

} // namespace tavlo::gerlo
