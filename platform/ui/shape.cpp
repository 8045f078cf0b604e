/*
 * Paints a Shape's figure with its own pen and brush, and each setter stores its value and
 * repaints the control. Square, rounded square and circle fit the control's largest centred
 * square.
 */
#include "platform/ui/shape.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace tavlo::ui {

Shape::Shape()
{
    // Starts 65×65 and is never reached by Tab.
    set_tab_stop(false);
    set_bounds(0, 0, 65, 65);
}

void Shape::set_shape(ShapeType shape)
{
    m_shape = shape;
    invalidate();
}

void Shape::set_pen(const Pen& pen)
{
    m_pen = pen;
    invalidate();
}

void Shape::set_brush(const Brush& brush)
{
    m_brush = brush;
    invalidate();
}

void Shape::paint(Canvas& canvas)
{
    Rect r { 0, 0, width(), height() };
    if (m_shape == ShapeType::square || m_shape == ShapeType::round_square || m_shape == ShapeType::circle) {
        const int side = std::min(width(), height());
        // For a 100×60 control, side is 60 at x 20, y 0.
        r = Rect::from_size((width() - side) / 2, (height() - side) / 2, side, side);
    }
    canvas.pen() = m_pen;
    canvas.brush() = m_brush;
    switch (m_shape) {
    case ShapeType::rectangle:
    case ShapeType::square:
        canvas.rectangle(r);
        break;
    case ShapeType::round_rect:
    case ShapeType::round_square:
        // The corner value is an eighth of the shorter side: 60 gives 7 by integer division.
        canvas.round_rect(r, std::min(r.width(), r.height()) / 8);
        break;
    case ShapeType::ellipse:
    case ShapeType::circle:
        canvas.ellipse(r);
        break;
    }
    // Pen and brush go back to defaults, so later drawing on the canvas does not inherit them.
    canvas.pen() = Pen {};
    canvas.brush() = Brush {};
}

} // namespace tavlo::ui
