/*
 * Computes the designer's geometry for one page. Bands are sorted by their top and stacked
 * downward from the top margin, each as a caption strip and then a body as tall as the band, with
 * a gap after it. Objects placed directly on the page share one last section, whose body reaches
 * the lowest object's bottom. Lookups then map points to sections, objects to page rectangles and
 * points to resize handles, and snap rounds to the grid.
 */
#include "platform/report/designer_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/report/band.h"
#include "platform/report/report_object.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"

namespace tavlo::report {

DesignerLayout::DesignerLayout(const ReportPage& page)
{
    m_width = page.page_width();
    const double left = mm_to_units(page.left_margin_mm());
    const double width = page.printable_width();
    double y = mm_to_units(page.top_margin_mm());

    std::vector<std::size_t> bands;
    std::vector<std::size_t> objects;
    for (std::size_t i = 0; i < page.child_count(); ++i) {
        if (page.child(i).kind() == ComponentKind::band)
            bands.push_back(i);
        else
            objects.push_back(i);
    }
    // stable_sort keeps bands with equal tops in their child order.
    std::stable_sort(bands.begin(), bands.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<const Band&>(page.child(a)).top() < static_cast<const Band&>(page.child(b)).top();
    });
    for (std::size_t index : bands) {
        auto& band = static_cast<Band&>(page.child(index));
        DesignerSection section;
        section.container = &band;
        section.band = &band;
        section.child_index = index;
        section.caption = std::string(Band::kind_name(band.band_kind())) + ": " + band.name();
        section.caption_box = { left, y, width, caption_height };
        section.body = { left, y + caption_height, width, band.height() };
        // Example: at y 10, a band 40 high gets its caption at 10..28 and its body at 28..68, and
        // the next section starts at 74.
        y += caption_height + band.height() + section_gap;
        m_sections.push_back(std::move(section));
    }
    if (!objects.empty()) {
        DesignerSection section;
        // The page is reached through its own children, which are not const.
        section.container = page.child(objects.front()).parent();
        // An index one past the last child marks the page's own section. Its band stays null,
        // which is how the renderer and the surface tell it apart.
        section.child_index = page.child_count();
        section.caption = "Page: " + page.name();
        double height = 0;
        // The body is as tall as the lowest bottom among the page's objects, so each of them ends
        // inside it.
        for (std::size_t index : objects)
            height = std::max(height, static_cast<const ReportObject&>(page.child(index)).bottom());
        section.caption_box = { left, y, width, caption_height };
        section.body = { left, y + caption_height, width, height };
        y += caption_height + height + section_gap;
        m_sections.push_back(std::move(section));
    }
    // The page is never shorter than the paper, but grows when the stacked sections plus the
    // bottom margin run past it.
    m_height = std::max(page.page_height(), y + mm_to_units(page.bottom_margin_mm()));
}

const DesignerSection* DesignerLayout::section_at(double, double y) const
{
    const DesignerSection* found = nullptr;
    for (const auto& section : m_sections) {
        // Sections lie in ascending y, so the answer is the last one whose caption starts at or
        // above y. A point in a gap belongs to the section above, and x is not checked.
        if (y < section.caption_box.y)
            break;
        found = &section;
    }
    return found;
}

const DesignerSection* DesignerLayout::section_of(const ReportComponent& container) const
{
    for (const auto& section : m_sections)
        if (section.container == &container)
            return &section;
    return nullptr;
}

DesignerBox DesignerLayout::object_box(const ReportObject& object) const
{
    // An object with no parent, or whose container has no section, gets a zero-sized box, which
    // contains no point.
    if (object.parent() == nullptr)
        return {};
    const DesignerSection* section = section_of(*object.parent());
    if (section == nullptr)
        return {};
    // Object coordinates are relative to its container's body.
    return { section->body.x + object.left(), section->body.y + object.top(), object.width(),
        object.height() };
}

std::vector<DesignerBox> DesignerLayout::handles(const DesignerBox& box)
{
    const double h = handle_size;
    // Each handle is centred on a corner or edge midpoint. For a box at x 10, 40 wide, with
    // handle_size 6, the columns start at 7, 27 and 47.
    const double xs[3] = { box.x - h / 2, box.x + box.width / 2 - h / 2, box.x + box.width - h / 2 };
    const double ys[3] = { box.y - h / 2, box.y + box.height / 2 - h / 2, box.y + box.height - h / 2 };
    // Clockwise from the top left corner.
    const int at[8][2] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 0, 2 }, { 0, 1 } };
    std::vector<DesignerBox> out;
    for (const auto& a : at)
        out.push_back({ xs[a[0]], ys[a[1]], h, h });
    return out;
}

int DesignerLayout::handle_at(const DesignerBox& box, double x, double y)
{
    const auto all = handles(box);
    // Grown by a unit so that a handle is easy to catch.
    for (int i = 0; i < 8; ++i) {
        // The first match wins, so where the grown handles of a small box overlap, the earlier one
        // in clockwise order is picked.
        DesignerBox grown { all[i].x - 1, all[i].y - 1, all[i].width + 2, all[i].height + 2 };
        if (grown.contains(x, y))
            return i;
    }
    return -1;
}

double DesignerLayout::snap(double value)
{
    // With grid_step 4, 5.9 gives 4 and 6 gives 8 (halves round away from zero).
    return std::round(value / grid_step) * grid_step;
}

} // namespace tavlo::report
