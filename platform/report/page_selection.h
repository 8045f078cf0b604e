#pragma once
// Which pages a print takes, and the order in which its sheets come out.
// Pure functions of plain values: the print dialog and the printer call them.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavlo::report {

// The pages a person types in a print dialog: page numbers and ranges
// separated by commas ("1-3, 7"), blanks allowed around each; a range may
// leave out its end ("5-": to the last page) or its start ("-2": from the
// first). Gives the pages chosen, each once, in page order. Throws
// std::invalid_argument with a message for the person when the text names
// no page, is not such a list, or names a page the report does not have.
std::vector<int> parse_pages(std::string_view text, int page_count);

// The sheets of a print in the order they come out, as 0-based page
// indexes: `pages` (1-based, in the order given; empty: every page) `copies`
// times, collated (1 2 3 1 2 3) or not (1 1 2 2 3 3). The pages must be in
// the report and copies at least 1.
std::vector<std::size_t> sheet_order(const std::vector<int>& pages, int page_count, int copies, bool collate);

} // namespace tavlo::report
