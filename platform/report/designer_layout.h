#pragma once
// Where the designer shows a design page: its bands stacked from the top
// margin in the order of their tops, each under a caption strip, and the
// objects that stand on the page itself in a last section. Pure geometry in
// report units from the page's top left corner (the designer draws one
// pixel per unit), so it is tested without a canvas.
#include <cstddef>
#include <string>
#include <vector>

namespace tavlo::report {

class Band;
class ReportComponent;
class ReportObject;
class ReportPage;

struct DesignerBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(double px, double py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

struct DesignerSection {
    ReportComponent* container = nullptr; // a band, or the page for its own objects
    Band* band = nullptr; // null for the page's own objects
    std::size_t child_index = 0; // the container's index among the page's children
    std::string caption;
    DesignerBox caption_box;
    DesignerBox body; // where the container's objects are drawn
};

class DesignerLayout {
public:
    static constexpr double caption_height = 18;
    static constexpr double section_gap = 6;
    // Grid step of snapping, in units.
    static constexpr double grid_step = 4;
    // Side of a resize handle, in units.
    static constexpr double handle_size = 6;

    DesignerLayout() = default;
    explicit DesignerLayout(const ReportPage& page);

    double page_width() const { return m_width; }
    // At least the paper's height; longer when the bands need more.
    double page_height() const { return m_height; }
    const std::vector<DesignerSection>& sections() const { return m_sections; }

    // The section whose caption or body holds the point (the nearest one
    // above when the point falls between sections), or null above the first.
    const DesignerSection* section_at(double x, double y) const;
    const DesignerSection* section_of(const ReportComponent& container) const;
    // The object's rectangle on the page; an empty box when its container
    // is not shown.
    DesignerBox object_box(const ReportObject& object) const;

    // The eight resize handles of a box: top left, top, top right, right,
    // bottom right, bottom, bottom left, left.
    static std::vector<DesignerBox> handles(const DesignerBox& box);
    // The handle at a point, or -1.
    static int handle_at(const DesignerBox& box, double x, double y);
    // To the nearest grid line.
    static double snap(double value);

private:
    double m_width = 0;
    double m_height = 0;
    std::vector<DesignerSection> m_sections;
};

} // namespace tavlo::report
