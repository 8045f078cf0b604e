#pragma once
// The two checks a layout file gets as text before it is read: old files
// (written before the band sections were numbered in order) have their band
// section names renumbered, and a file naming a column the grid no longer
// has is stale. Both look at lines only, so they hold whatever the rest of
// the file says; reading the layout itself is the grid pack's.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::gerlo {

// A column number in a layout file that does not read as a number.
class LayoutFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lines split at LF, a CR before it dropped. An empty text has no line.
std::vector<std::string> layout_file_lines(std::string_view bytes);
// Lines joined by CR LF, one after each line.
std::string join_layout_file_lines(const std::vector<std::string>& lines);

// Numbers the lines holding "BANDS/BAND" (in any case) 0, 1, 2 ... in file
// order, and rewrites each as: what stands before that text, "Bands/Band",
// its number, and the line from its first ':' on. A line without ':' keeps
// its text (and its number). True when a line was rewritten.
bool renumber_band_sections(std::vector<std::string>& lines);

// True when a line holding "TCXGRIDBANDEDCOLUMN" (in any case) names, between
// its first '/' and its first ':', a column number above column_count - 1.
// A number that does not read as a decimal integer raises LayoutFileError.
bool names_missing_columns(const std::vector<std::string>& lines, int column_count);

} // namespace tavlo::gerlo
