/*
 * Holds the known papers in one fixed table that all three lookups scan in order, returning the
 * first entry that matches.
 */
#include "platform/report/paper_size.h"

#include <array>
#include <cmath>

#include "platform/text/ascii_case.h"

namespace tavlo::report {

namespace {

constexpr std::array<PaperSize, 10> k_papers { {
    { 1, "Letter", 215.9, 279.4 },
    { 5, "Legal", 215.9, 355.6 },
    { 7, "Executive", 184.15, 266.7 },
    { 8, "A3", 297.0, 420.0 },
    { 9, "A4", 210.0, 297.0 },
    { 11, "A5", 148.0, 210.0 },
    { 12, "B4 (JIS)", 257.0, 364.0 },
    { 13, "B5 (JIS)", 182.0, 257.0 },
    { 70, "A6", 105.0, 148.0 },
    { PaperSize::custom, "Custom", 0.0, 0.0 },
} };

} // namespace

std::span<const PaperSize> PaperSize::all()
{
    // A view of the whole table, with the custom entry last.
    return k_papers;
}

std::optional<PaperSize> PaperSize::find(int number)
{
    for (const PaperSize& paper : k_papers) {
        if (paper.number == number)
            return paper;
    }
    return std::nullopt;
}

std::optional<PaperSize> PaperSize::find(std::string_view name)
{
    for (const PaperSize& paper : k_papers) {
        // Names are compared ignoring ASCII case, so lower-case input finds an upper-case table
        // name.
        if (text::same_text_ignoring_case(paper.name, name))
            return paper;
    }
    return std::nullopt;
}

std::optional<PaperSize> PaperSize::match(double width_mm, double height_mm)
{
    for (const PaperSize& paper : k_papers) {
        // The custom entry has no size of its own, so it is never matched by size.
        if (paper.number == custom)
            continue;
        const bool portrait
            = std::abs(paper.width_mm - width_mm) <= 0.5 && std::abs(paper.height_mm - height_mm) <= 0.5;
        // Landscape swaps the sides, so a 297 by 210 request matches the 210 by 297 entry.
        const bool landscape
            = std::abs(paper.width_mm - height_mm) <= 0.5 && std::abs(paper.height_mm - width_mm) <= 0.5;
        if (portrait || landscape)
            return paper;
    }
    return std::nullopt;
}

} // namespace tavlo::report
