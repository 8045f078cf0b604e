/*
 * Lays out text panels left to right with 2-pixel gaps, the last one reaching the right edge, or
 * shows one simple text instead. Paints a gradient, the texts, separators and an optional size
 * grip. Setters repaint, and every index-taking method throws std::out_of_range outside
 * 0..panel_count()-1.
 */
#include "platform/ui/status_bar.h"

#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/theme.h"

namespace tavlo::ui {

StatusBar::StatusBar()
{
    // Docked to the bottom, 19 pixels high, and skipped by Tab.
    set_bounds(0, 0, 200, 19);
    set_align(Align::bottom);
    set_tab_stop(false);
}

void StatusBar::check(int index) const
{
    if (index < 0 || index >= panel_count())
        throw std::out_of_range("status panel index out of bounds (" + std::to_string(index) + ")");
}

int StatusBar::add_panel(int width, const std::string& text, HAlign alignment)
{
    m_panels.push_back(Panel { text, width, alignment });
    invalidate();
    // The new panel's index: the first one added is 0.
    return panel_count() - 1;
}

const std::string& StatusBar::panel_text(int index) const
{
    check(index);
    return m_panels[index].text;
}

void StatusBar::set_panel_text(int index, const std::string& text)
{
    check(index);
    // Unchanged text repaints nothing; changed text repaints only that panel's rectangle.
    if (m_panels[index].text == text)
        return;
    m_panels[index].text = text;
    invalidate_rect(panel_rect(index));
}

int StatusBar::panel_width(int index) const
{
    check(index);
    return m_panels[index].width;
}

void StatusBar::set_panel_width(int index, int width)
{
    check(index);
    m_panels[index].width = width;
    invalidate();
}

Rect StatusBar::panel_rect(int index) const
{
    check(index);
    int x = 0;
    // Each earlier panel adds its width plus a 2-pixel gap: with widths 100 and 50, panel 2 starts
    // at x 154.
    for (int i = 0; i < index; ++i)
        x += m_panels[i].width + 2;
    const bool last = index == panel_count() - 1;
    // Only the last panel stretches to the right edge, less 16 pixels when the grip shows.
    const int right = last ? width() - (m_size_grip ? 16 : 0) : x + m_panels[index].width;
    // A control too narrow for the last panel gives an empty rectangle, not an inverted one: width
    // 140 with the grip gives right 124, which is clamped to x 154.
    return Rect { x, 2, std::max(x, right), height() };
}

void StatusBar::set_simple_panel(bool value)
{
    m_simple = value;
    invalidate();
}

void StatusBar::set_simple_text(const std::string& text)
{
    m_simple_text = text;
    invalidate();
}

void StatusBar::set_size_grip(bool value)
{
    m_size_grip = value;
    invalidate();
}

void StatusBar::paint(Canvas& canvas)
{
    const Rect r { 0, 0, width(), height() };
    canvas.gradient(r, rgb_colour(242, 241, 234), clBtnFace);
    canvas.line(0, 0, width(), 0, clBtnShadow);
    canvas.set_font(font());
    canvas.brush().style = BrushStyle::clear;
    TextFormat tf;
    tf.v_align = VAlign::center;
    tf.end_ellipsis = true;
    if (m_simple) {
        canvas.text_rect(Rect { 4, 2, width() - 18, height() }, m_simple_text, tf);
    } else {
        for (int i = 0; i < panel_count(); ++i) {
            const Rect pr = panel_rect(i);
            tf.h_align = m_panels[i].alignment;
            // Text keeps 3 pixels from each side. The two-line separator sits on a panel's right
            // edge and is drawn only before another panel.
            canvas.text_rect(pr.inflated(-3, 0), m_panels[i].text, tf);
            if (i + 1 < panel_count()) {
                canvas.line(pr.right, 4, pr.right, height() - 2, clBtnShadow);
                canvas.line(pr.right + 1, 4, pr.right + 1, height() - 2, clBtnHighlight);
            }
        }
    }
    canvas.brush().style = BrushStyle::solid;
    if (m_size_grip) {
        // The grip is rows of one, two and three 2×2 dots, 4 pixels apart, forming a triangle in
        // the bottom right corner.
        for (int i = 0; i < 3; ++i) {
            const int x = width() - 4 - i * 4;
            for (int j = 0; j <= i; ++j) {
                const int y = height() - 4 - j * 4;
                canvas.fill_rect(Rect { x - 1, y - 1, x + 1, y + 1 }, clBtnShadow);
            }
        }
    }
}

} // namespace tavlo::ui
