#pragma once

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace tavlo::ui {

// Shows a picture: at its natural size from the top left, centred, or
// stretched over the control. Often used as a picture button (hand cursor,
// mouse down/up/click events of the base).
class Image : public Control {
public:
    Image();

    const Picture& picture() const { return m_picture; }
    // Writable access repaints the image.
    Picture& picture();
    void set_picture(Picture picture);

    bool stretch() const { return m_stretch; }
    void set_stretch(bool value);
    bool center() const { return m_center; }
    void set_center(bool value);
    bool proportional() const { return m_proportional; }
    void set_proportional(bool value);
    bool auto_size() const { return m_auto_size; }
    void set_auto_size(bool value);

    void paint(Canvas& canvas) override;

private:
    Picture m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_proportional = false;
    bool m_auto_size = false;
};

} // namespace tavlo::ui
