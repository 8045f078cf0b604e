/*
 * Declares Shape, a control that only draws one figure chosen by ShapeType, with a pen and brush
 * of its own; the square kinds keep a 1:1 aspect.
 */
#pragma once

#include "platform/ui/brush.h"
#include "platform/ui/control.h"
#include "platform/ui/pen.h"

namespace tavlo::ui {

enum class ShapeType { rectangle, square, round_rect, round_square, ellipse, circle };

// A drawn figure (frames and separators of dialogs).
class Shape : public Control {
public:
    Shape();

    ShapeType shape() const { return m_shape; }
    void set_shape(ShapeType shape);
    const Pen& pen() const { return m_pen; }
    void set_pen(const Pen& pen);
    const Brush& brush() const { return m_brush; }
    void set_brush(const Brush& brush);

    void paint(Canvas& canvas) override;
    // Reports itself as not hit-testable.
    bool hit_testable() const override { return false; }

private:
    ShapeType m_shape = ShapeType::rectangle;
    Pen m_pen;
    Brush m_brush;
};

} // namespace tavlo::ui
