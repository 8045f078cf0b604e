/*
 * Copies onto a resolved paint style only the values that a style marks as set.
 */
#include "platform/grid/paint_style.h"

#include "platform/grid/style.h"

namespace tavlo::grid {

void apply_style(const Style& style, PaintStyle& target)
{
    if (style.has(Style::svColor))
        target.color = style.color();
    if (style.has(Style::svFont)) {
        target.font = style.font();
        target.text_color = style.font().color();
    }
    // This check comes after the font, so a text colour set on its own wins over the font's
    // colour.
    if (style.has(Style::svTextColor))
        target.text_color = style.text_color();
}

} // namespace tavlo::grid
