/*
 * Keeps a picture and three layout flags, and paints the picture into a destination rectangle
 * worked out from them. Every display setter invalidates so the next paint uses the new state, and
 * auto size resizes the control to a non-empty picture.
 */
#include "platform/ui/image.h"

#include "platform/ui/canvas.h"

namespace tavlo::ui {

Image::Image()
{
    set_tab_stop(false);
    set_parent_color(true);
    set_bounds(0, 0, 105, 105);
}

// Invalidates before handing out the reference, since the caller may change the picture through
// it.
Picture& Image::picture()
{
    invalidate();
    return m_picture;
}

void Image::set_picture(Picture picture)
{
    m_picture = std::move(picture);
    if (m_auto_size && !m_picture.empty())
        set_bounds(left(), top(), m_picture.width(), m_picture.height());
    invalidate();
}

void Image::set_stretch(bool value)
{
    m_stretch = value;
    invalidate();
}

void Image::set_center(bool value)
{
    m_center = value;
    invalidate();
}

void Image::set_proportional(bool value)
{
    m_proportional = value;
    invalidate();
}

void Image::set_auto_size(bool value)
{
    m_auto_size = value;
    if (value && !m_picture.empty())
        set_bounds(left(), top(), m_picture.width(), m_picture.height());
}

void Image::paint(Canvas& canvas)
{
    if (m_picture.empty())
        return;
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    Rect dest = Rect::from_size(0, 0, pw, ph);
    if (m_stretch) {
        dest = Rect { 0, 0, width(), height() };
        if (m_proportional) {
            // The smaller ratio keeps the aspect: 50x50 in a 200x100 control gives min(4, 2) = 2,
            // so 100x100; centring then shifts it (200 - 100) / 2 = 50 across.
            const double scale
                = std::min(static_cast<double>(width()) / pw, static_cast<double>(height()) / ph);
            dest = Rect::from_size(0, 0, static_cast<int>(pw * scale), static_cast<int>(ph * scale));
        }
    }
    if (m_center)
        dest = dest.offset((width() - dest.width()) / 2, (height() - dest.height()) / 2);
    canvas.stretch_draw(dest, m_picture);
}

} // namespace tavlo::ui
