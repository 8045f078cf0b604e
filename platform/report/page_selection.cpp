/*
 * Reads a typed page list into chosen pages and expands pages into a print's sheet order.
 * parse_pages splits the text at commas and reads each item as a page or a range through
 * page_number. It marks one flag per report page and reads the flags back, so each page comes out
 * once and in ascending order. sheet_order does not depend on the parser: it repeats a page list
 * by the number of copies.
 */
#include "platform/report/page_selection.h"

#include <cassert>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavlo::report {

namespace {

// Strips spaces and tabs at both ends; a text of only blanks gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string pages_text(int count)
{
    return count == 1 ? "1 page" : std::to_string(count) + " pages";
}

// A page number of the report; nothing for an empty text (an open range).
std::optional<int> page_number(std::string_view text, std::string_view item, int page_count)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    // Anything but digits throws, and the message names the whole item.
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("\"" + std::string(item) + "\" is not a page number or a range of pages");
    // Leading zeros are dropped, so "007" reads as 7 and the message shows 7; all zeros read as 0,
    // which then throws.
    const auto significant = text.find_first_not_of('0');
    // Longer than any page count: certainly beyond the last page.
    const std::string_view digits
        = significant == std::string_view::npos ? std::string_view("0") : text.substr(significant);
    // More than nine significant digits becomes 0, which fails the range check, so stoi never
    // overflows.
    const int number = digits.size() > 9 ? 0 : std::stoi(std::string(digits));
    if (number < 1 || number > page_count)
        throw std::invalid_argument(
            "Page " + std::string(digits) + " is not in the report (it has " + pages_text(page_count) + ")");
    return number;
}

} // namespace

std::vector<int> parse_pages(std::string_view text, int page_count)
{
    // One flag per report page, so a page named twice or covered by overlapping ranges is kept
    // once. With no pages, every number throws.
    std::vector<bool> chosen(page_count > 0 ? static_cast<std::size_t>(page_count) : 0, false);
    bool any = false;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = trimmed(text.substr(0, comma));
        if (!item.empty()) {
            const auto dash = item.find('-');
            int first = 0;
            int last = 0;
            if (dash == std::string_view::npos) {
                // The item is not empty here, so page_number gives a value or throws.
                first = last = *page_number(item, item, page_count);
            } else {
                const auto from = page_number(item.substr(0, dash), item, page_count);
                const auto to = page_number(item.substr(dash + 1), item, page_count);
                // A lone dash names no page. A second dash lands in the end part and fails its
                // digit check.
                if (!from && !to)
                    throw std::invalid_argument(
                        "\"" + std::string(item) + "\" is not a page number or a range of pages");
                // In an 8-page report, "5-" gives pages 5 to 8 and "-2" gives pages 1 to 2.
                first = from.value_or(1);
                last = to.value_or(page_count);
                if (first > last)
                    throw std::invalid_argument("The range " + std::string(item)
                        + " runs backwards: write the first page first (" + std::to_string(last) + "-"
                        + std::to_string(first) + ")");
            }
            for (int page = first; page <= last; ++page)
                chosen[static_cast<std::size_t>(page - 1)] = true;
            any = true;
        }
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Blank items are skipped, so "" or ", ," throws here.
    if (!any)
        throw std::invalid_argument("Enter the pages to print, such as 1-3, 7");
    std::vector<int> pages;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            pages.push_back(static_cast<int>(i) + 1);
    return pages;
}

std::vector<std::size_t> sheet_order(const std::vector<int>& pages, int page_count, int copies, bool collate)
{
    assert(copies >= 1);
    std::vector<std::size_t> once;
    if (pages.empty()) {
        for (int page = 0; page < page_count; ++page)
            once.push_back(static_cast<std::size_t>(page));
    } else {
        for (int page : pages) {
            assert(page >= 1 && page <= page_count);
            once.push_back(static_cast<std::size_t>(page - 1));
        }
    }
    std::vector<std::size_t> sheets;
    // Pages {2, 3} with 2 copies give indexes 1 2 1 2 when collated and 1 1 2 2 otherwise.
    sheets.reserve(once.size() * static_cast<std::size_t>(copies));
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets.insert(sheets.end(), once.begin(), once.end());
    } else {
        for (std::size_t page : once)
            sheets.insert(sheets.end(), static_cast<std::size_t>(copies), page);
    }
    return sheets;
}

} // namespace tavlo::report
