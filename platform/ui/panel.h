#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text_format.h"

namespace tavlo::ui {

enum class Bevel { none, lowered, raised };

// A container with an optional bevel and centred caption.
class Panel : public Control {
public:
    Panel();

    Bevel bevel_outer() const { return m_bevel_outer; }
    void set_bevel_outer(Bevel bevel);
    HAlign alignment() const { return m_alignment; }
    void set_alignment(HAlign alignment);

    void paint(Canvas& canvas) override;

private:
    Bevel m_bevel_outer = Bevel::raised;
    HAlign m_alignment = HAlign::center;
};

} // namespace tavlo::ui
