#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/text_format.h"

namespace tavlo::ui {

// A bar at the bottom of a form with text panels of fixed widths (the last
// one takes the rest), or one simple text across the whole bar.
class StatusBar : public Control {
public:
    StatusBar();

    int panel_count() const { return static_cast<int>(m_panels.size()); }
    int add_panel(int width, const std::string& text = {}, HAlign alignment = HAlign::left);
    const std::string& panel_text(int index) const;
    void set_panel_text(int index, const std::string& text);
    int panel_width(int index) const;
    void set_panel_width(int index, int width);
    Rect panel_rect(int index) const;

    bool simple_panel() const { return m_simple; }
    void set_simple_panel(bool value);
    const std::string& simple_text() const { return m_simple_text; }
    void set_simple_text(const std::string& text);
    bool size_grip() const { return m_size_grip; }
    void set_size_grip(bool value);

    void paint(Canvas& canvas) override;

private:
    struct Panel {
        std::string text;
        int width = 50;
        HAlign alignment = HAlign::left;
    };
    void check(int index) const;

    std::vector<Panel> m_panels;
    bool m_simple = false;
    std::string m_simple_text;
    bool m_size_grip = true;
};

} // namespace tavlo::ui
