/*
 * Tests parse_pages, which turns a typed page list into sorted, distinct page numbers for a report
 * of a given length. It also tests sheet_order, which turns the chosen pages and a copy count into
 * the zero-based page indexes to print. Refused texts throw std::invalid_argument with a message
 * for the user, and each refused case checks that message word for word.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/report/page_selection.h"

namespace tavlo::report {
namespace {

struct PagesCase {
    const char* name;
    const char* text;
    std::vector<int> pages; // empty: the text is refused
    const char* message = "";
};

class PageTexts : public testing::TestWithParam<PagesCase> { };

TEST_P(PageTexts, ChooseThePagesOfAFivePageReport)
{
    const PagesCase& c = GetParam();
    // A case that lists pages must parse to exactly those pages; a case with no pages must throw
    // with its message.
    if (!c.pages.empty()) {
        EXPECT_EQ(parse_pages(c.text, 5), c.pages);
        return;
    }
    try {
        parse_pages(c.text, 5);
        FAIL() << "accepted \"" << c.text << "\"";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// Blanks around numbers and dashes are allowed, overlaps and disorder are normalised, and an open
// end or start runs to the last or first page. A trailing comma is ignored and leading zeros still
// read as a number. A page outside 1 to 5, even a very large one, is reported with its text as
// typed.
INSTANTIATE_TEST_SUITE_P(PageSelection, PageTexts,
    testing::Values(
        PagesCase { "RangeAndPage", "1-3, 7", {}, "Page 7 is not in the report (it has 5 pages)" },
        PagesCase { "RangesAndPages", "1-2, 4", { 1, 2, 4 } },
        PagesCase { "BlanksAndOrder", "  5 ,2 - 3 ", { 2, 3, 5 } },
        PagesCase { "OverlapsOnce", "1-3,2-4,3", { 1, 2, 3, 4 } }, PagesCase { "OpenEnd", "4-", { 4, 5 } },
        PagesCase { "OpenStart", "-2", { 1, 2 } }, PagesCase { "TrailingComma", "2,", { 2 } },
        PagesCase { "LeadingZeros", "002", { 2 } },
        PagesCase { "Empty", "", {}, "Enter the pages to print, such as 1-3, 7" },
        PagesCase { "OnlyCommas", " , ,", {}, "Enter the pages to print, such as 1-3, 7" },
        PagesCase { "Zero", "0", {}, "Page 0 is not in the report (it has 5 pages)" },
        PagesCase { "Huge", "99999999999", {}, "Page 99999999999 is not in the report (it has 5 pages)" },
        PagesCase {
            "Backwards", "4-2", {}, "The range 4-2 runs backwards: write the first page first (2-4)" },
        PagesCase { "Letters", "1, a", {}, "\"a\" is not a page number or a range of pages" },
        PagesCase { "DashOnly", "-", {}, "\"-\" is not a page number or a range of pages" },
        PagesCase { "TwoDashes", "1-2-3", {}, "\"1-2-3\" is not a page number or a range of pages" },
        PagesCase { "Semicolons", "1;2", {}, "\"1;2\" is not a page number or a range of pages" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageSelection, SheetsComeOutCollatedOrPageByPage)
{
    using Sheets = std::vector<std::size_t>;
    // With no pages chosen, every page prints. The arguments are the chosen pages, the page count,
    // the copies and whether to collate. Collated, pages {2, 4} with two copies give 1, 3, 1, 3;
    // uncollated, each page repeats, giving 1, 1, 3, 3.
    EXPECT_EQ(sheet_order({}, 3, 1, true), (Sheets { 0, 1, 2 }));
    EXPECT_EQ(sheet_order({ 2, 4 }, 5, 2, true), (Sheets { 1, 3, 1, 3 }));
    EXPECT_EQ(sheet_order({ 2, 4 }, 5, 2, false), (Sheets { 1, 1, 3, 3 }));
    EXPECT_EQ(sheet_order({ 3 }, 5, 3, false), (Sheets { 2, 2, 2 }));
}

} // namespace
} // namespace tavlo::report
