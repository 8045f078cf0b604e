/*
 * Treats a layout file as lines of text for the checks done before it is read. It splits the text
 * into lines, renumbers band section names in file order, and looks for a column number beyond the
 * view's columns. Both markers are matched on an ASCII upper-case copy of each line, while a
 * rewrite keeps the line's own text before the marker and from its colon on.
 */
#include "gerlo/adapter/layout_file_text.h"

#include <charconv>
#include <cstdint>

#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"
#include "platform/text/split.h"

namespace tavlo::gerlo {

namespace {

constexpr std::string_view band_marker = "BANDS/BAND";
constexpr std::string_view column_marker = "TCXGRIDBANDEDCOLUMN";

std::int64_t column_number(const std::string& line)
{
    // The number sits between the first '/' and the first ':'. If either is missing or ':' comes
    // first, digits stay empty and the line is rejected. For "[Main/ 3 :x]" the blanks are trimmed
    // and the result is 3.
    const std::size_t slash = line.find('/');
    const std::size_t colon = line.find(':');
    std::string_view digits;
    if (slash != std::string::npos && colon != std::string::npos && colon > slash)
        digits = text::trim_blanks(std::string_view(line).substr(slash + 1, colon - slash - 1));
    std::int32_t number = 0;
    const char* end = digits.data() + digits.size();
    // from_chars accepts no '+' sign and nothing outside int32, and read.ptr != end rejects
    // trailing text, so "3x" and an overflowing value both raise LayoutFileError.
    const auto read = std::from_chars(digits.data(), end, number);
    if (digits.empty() || read.ec != std::errc() || read.ptr != end)
        throw LayoutFileError("'" + std::string(digits) + "' is not a valid integer value");
    return number;
}

} // namespace

std::vector<std::string> layout_file_lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    if (bytes.empty())
        return lines;
    // One final LF is dropped, so "a\nb\n" gives two lines, not a trailing empty third.
    if (bytes.back() == '\n')
        bytes.remove_suffix(1);
    text::for_each_piece<char>(bytes, '\n', [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
    });
    return lines;
}

std::string join_layout_file_lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool renumber_band_sections(std::vector<std::string>& lines)
{
    bool rewritten = false;
    int number = 0;
    for (std::string& line : lines) {
        const std::size_t at = text::upper_ascii(line).find(band_marker);
        if (at == std::string::npos)
            continue;
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string renamed
                = line.substr(0, at) + "Bands/Band" + std::to_string(number) + line.substr(colon);
            // rewritten turns true only when the text changed, so a file already numbered in order
            // is not written back.
            rewritten = rewritten || renamed != line;
            line = std::move(renamed);
        }
        // The counter advances for every matching line, including one without ':', so later bands
        // keep their place in the order.
        ++number;
    }
    return rewritten;
}

bool names_missing_columns(const std::vector<std::string>& lines, int column_count)
{
    for (const std::string& line : lines) {
        if (text::upper_ascii(line).find(column_marker) == std::string::npos)
            continue;
        // With 3 columns the last valid number is 2, so a line naming column 3 makes the file
        // stale. The int64 cast keeps column_count - 1 from overflowing.
        if (column_number(line) > static_cast<std::int64_t>(column_count) - 1)
            return true;
    }
    return false;
}

} // namespace tavlo::gerlo
