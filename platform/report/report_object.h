#pragma once
// An object placed on a band (or directly on a page): its rectangle in report
// units relative to the band's top left, visibility, and whether it moves
// down when an object above it stretches.

#include "platform/report/report_component.h"

namespace tavlo::report {

class ReportObject : public ReportComponent {
public:
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double right() const { return m_left + m_width; }
    double bottom() const { return m_top + m_height; }
    void set_left(double left) { m_left = left; }
    void set_top(double top) { m_top = top; }
    // Negative sizes are taken as 0.
    void set_width(double width) { m_width = width < 0 ? 0 : width; }
    void set_height(double height) { m_height = height < 0 ? 0 : height; }
    void set_bounds(double left, double top, double width, double height);

    bool visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }

    // Objects below a stretching object move down with it unless told not to.
    bool shift_when_stretched() const { return m_shift; }
    void set_shift_when_stretched(bool shift) { m_shift = shift; }

protected:
    ReportObject() = default;
    ReportObject(const ReportObject&) = default;

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    bool m_visible = true;
    bool m_shift = true;
};

} // namespace tavlo::report
