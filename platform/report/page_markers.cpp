#include "platform/report/page_markers.h"

namespace tavlo::report {

namespace {

// Both markers share their first two bytes.
constexpr std::string_view k_marker_prefix = "\xEE\x80";

} // namespace

bool has_page_markers(std::string_view text)
{
    return text.find(page_number_marker) != std::string_view::npos
        || text.find(total_pages_marker) != std::string_view::npos;
}

void replace_page_markers(std::string_view text, int page, int total, std::string& out)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t found = text.find(k_marker_prefix, start);
        // A prefix with fewer than three bytes after it cannot be a marker, so the rest is copied
        // as it is.
        if (found == std::string_view::npos || found + 3 > text.size()) {
            out.append(text.substr(start));
            return;
        }
        out.append(text.substr(start, found - start));
        const std::string_view marker = text.substr(found, 3);
        // Other sequences that begin with the prefix, and a total marker while total is negative,
        // are copied unchanged.
        if (marker == page_number_marker)
            out += std::to_string(page);
        else if (marker == total_pages_marker && total >= 0)
            out += std::to_string(total);
        else
            out.append(marker);
        start = found + 3;
    }
}

std::string with_marker_stand_ins(std::string_view text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t page = text.find(page_number_marker, start);
        std::size_t total = text.find(total_pages_marker, start);
        // Takes the earlier marker; npos is the largest size_t, so a missing marker never wins
        // over one found.
        const std::size_t found = page < total ? page : total;
        if (found == std::string_view::npos) {
            out.append(text.substr(start));
            break;
        }
        out.append(text.substr(start, found - start));
        out.append(marker_stand_in);
        start = found + 3;
    }
    return out;
}

} // namespace tavlo::report
