#pragma once
// [Page] and [TotalPages] are only known once a band has landed on its page
// (and once the last page exists), so they expand to private-use characters
// that the engine replaces when the page number, and finally the page count,
// are known.

#include <string>
#include <string_view>

namespace tavlo::report {

inline constexpr std::string_view page_number_marker = "\xEE\x80\x80"; // U+E000
inline constexpr std::string_view total_pages_marker = "\xEE\x80\x81"; // U+E001
// What a marker stands for while text is measured before the number is known.
inline constexpr std::string_view marker_stand_in = "00";

bool has_page_markers(std::string_view text);
// Appends `text` to `out` with the page-number markers replaced by `page`,
// and the total-pages markers by `total` when it is not negative (else kept).
void replace_page_markers(std::string_view text, int page, int total, std::string& out);
// The text with every marker replaced by the stand-in.
std::string with_marker_stand_ins(std::string_view text);

} // namespace tavlo::report
