#pragma once
// A page of the report's design: paper, orientation and margins (in
// millimetres), and the bands and free objects that print on it. Each design
// page starts on a new prepared page and runs its own bands.
//
// The paper width and height are those of the page as it lies: an A4 page in
// landscape is 297 mm wide.

#include <vector>

#include "platform/report/report_component.h"

namespace tavlo::report {

class Band;

enum class Orientation : std::uint8_t { portrait, landscape };

class ReportPage : public ReportComponent {
public:
    static constexpr double max_paper_mm = 5000.0;

    ReportPage() = default;

    ComponentKind kind() const override { return ComponentKind::page; }
    std::string_view class_name() const override { return "ReportPage"; }
    bool can_hold(ComponentKind kind) const override;

    int paper_size() const { return m_paper_size; }
    // A known paper number takes that paper's size in the page's orientation;
    // any other number (256, the custom size, among them) keeps the size.
    void set_paper_size(int number);

    double paper_width_mm() const { return m_paper_width; }
    double paper_height_mm() const { return m_paper_height; }
    // Throw std::invalid_argument outside (0, max_paper_mm].
    void set_paper_width_mm(double width);
    void set_paper_height_mm(double height);

    Orientation orientation() const { return m_orientation; }
    // Turning the page swaps its width and height.
    void set_orientation(Orientation orientation);

    double left_margin_mm() const { return m_margins[0]; }
    double top_margin_mm() const { return m_margins[1]; }
    double right_margin_mm() const { return m_margins[2]; }
    double bottom_margin_mm() const { return m_margins[3]; }
    // Throw std::invalid_argument outside [0, max_paper_mm].
    void set_margins_mm(double left, double top, double right, double bottom);

    // For a known paper number, the size again from the paper table in the
    // current orientation (after the paper number or orientation were set
    // field by field).
    void update_dimensions();

    // In report units.
    double page_width() const;
    double page_height() const;
    double printable_width() const;
    double printable_height() const;

    // The page's bands in the order of their children.
    std::vector<Band*> bands() const;

protected:
    ReportPage(const ReportPage&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    int m_paper_size = 9;
    double m_paper_width = 210.0;
    double m_paper_height = 297.0;
    Orientation m_orientation = Orientation::portrait;
    double m_margins[4] = { 10.0, 10.0, 10.0, 10.0 };
};

} // namespace tavlo::report
