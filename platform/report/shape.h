/*
 * Holds a drawn shape's settings in the report model: its kind, pen width and colour, and an
 * optional fill.
 */
#pragma once
// A drawn shape: outline in the pen width and colour, optional fill.

#include <optional>

#include "platform/report/colour.h"
#include "platform/report/report_object.h"

namespace tavlo::report {

enum class ShapeKind : std::uint8_t {
    rectangle,
    rounded_rectangle,
    ellipse,
    triangle,
    diagonal_down,
    diagonal_up
};

class Shape : public ReportObject {
public:
    Shape() = default;

    ComponentKind kind() const override { return ComponentKind::shape; }
    std::string_view class_name() const override { return "ReportShape"; }

    ShapeKind shape() const { return m_shape; }
    void set_shape(ShapeKind shape) { m_shape = shape; }

    double pen_width() const { return m_pen_width; }
    // Negative widths are stored as 0, so pen_width never returns a negative value.
    void set_pen_width(double width) { m_pen_width = width < 0 ? 0 : width; }
    Colour pen_colour() const { return m_pen_colour; }
    void set_pen_colour(Colour colour) { m_pen_colour = colour; }

    const std::optional<Colour>& fill() const { return m_fill; }
    void set_fill(std::optional<Colour> fill) { m_fill = fill; }

protected:
    // Copying is protected, so outside code duplicates a shape only through clone_self.
    Shape(const Shape&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    ShapeKind m_shape = ShapeKind::rectangle;
    double m_pen_width = 1;
    Colour m_pen_colour = black;
    // Empty means the shape is drawn unfilled.
    std::optional<Colour> m_fill;
};

} // namespace tavlo::report
