/*
 * Places the direct children of one named component on a report's first page side by side from x =
 * 0. Their widths are percentages of the printable width, and the last laid-out object fills
 * whatever remains.
 */
#include "karvo/report/band_auto_width.h"

#include <stdexcept>

#include "platform/report/report.h"
#include "platform/report/report_object.h"
#include "platform/report/report_page.h"

namespace tavlo::karvo {

void auto_width_by_band(
    report::Report& report, std::string_view band_name, const std::vector<std::optional<double>>& percentages)
{
    const std::size_t elements = percentages.size() + 1; // the band name counts as the first
    if (elements < 2 || report.page_count() == 0)
        return;
    report::ReportPage& page = report.page(0);
    report::ReportComponent* band = nullptr;
    for (const auto& child : page.children())
        if (child->name() == band_name) {
            band = child.get();
            break;
        }
    if (!band)
        return;

    const double printable = page.printable_width();
    // Empty: the rest of the width, known once the others are placed.
    std::vector<std::optional<double>> widths;
    // Only min(child count, percentage count) objects are laid out, and the one at the last
    // percentage's index gets the remainder, so that percentage is never read. Percentages {30,
    // 20, 50} on a 100-unit width give widths 30, 20 and the remaining 50.
    for (std::size_t i = 0; i < band->child_count() && i + 1 < elements; ++i) {
        if (i + 2 == elements) {
            widths.emplace_back();
        } else {
            // Every needed percentage is checked here, before the second loop runs, so a throw
            // leaves all objects unchanged.
            if (!percentages[i])
                throw std::invalid_argument(
                    "AutoWidthByBand: percentage " + std::to_string(i + 1) + " is not a number");
            widths.push_back(printable * *percentages[i] / 100.0);
        }
    }

    double placed = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* object = dynamic_cast<report::ReportObject*>(&band->child(i));
        // A child that is not a ReportObject keeps its place and does not move the running left
        // edge.
        if (!object)
            continue;
        object->set_left(placed);
        object->set_width(widths[i] ? *widths[i] : printable - placed);
        object->set_visible(object->width() != 0);
        placed += object->width();
    }
}

} // namespace tavlo::karvo
