#pragma once
// A straight line from the object's top left corner to its bottom right
// corner: a width of 0 makes it vertical, a height of 0 horizontal.

#include "platform/report/colour.h"
#include "platform/report/report_object.h"

namespace tavlo::report {

class Line : public ReportObject {
public:
    Line() = default;

    ComponentKind kind() const override { return ComponentKind::line; }
    std::string_view class_name() const override { return "ReportLine"; }

    double pen_width() const { return m_pen_width; }
    void set_pen_width(double width) { m_pen_width = width < 0 ? 0 : width; }
    Colour pen_colour() const { return m_pen_colour; }
    void set_pen_colour(Colour colour) { m_pen_colour = colour; }

protected:
    Line(const Line&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    double m_pen_width = 1;
    Colour m_pen_colour = black;
};

} // namespace tavlo::report
