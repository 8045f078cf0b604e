#pragma once

#include <functional>
#include <string>

#include "platform/ui/rect.h"

namespace tavlo::ui {

class Canvas;
class PopupMenu;

// One entry of a popup menu. The caption "-" makes a separator; "&" marks
// the accelerator. Owner-drawn menus measure and draw their items through the
// two hooks, on a canvas carrying the screen's menu font.
class MenuItem {
public:
    explicit MenuItem(std::string caption = {});

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption) { m_caption = std::move(caption); }
    bool is_separator() const { return m_caption == "-"; }
    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::string& hint() const { return m_hint; }
    void set_hint(std::string hint) { m_hint = std::move(hint); }
    bool checked() const { return m_checked; }
    void set_checked(bool value) { m_checked = value; }
    bool enabled() const { return m_enabled; }
    void set_enabled(bool value) { m_enabled = value; }
    bool visible() const { return m_visible; }
    void set_visible(bool value) { m_visible = value; }
    bool default_item() const { return m_default; }
    void set_default_item(bool value) { m_default = value; }
    long tag() const { return m_tag; }
    void set_tag(long tag) { m_tag = tag; }

    // The accelerator character in upper case, or 0.
    char32_t accelerator() const;
    // Runs on_click; errors go to the application's error handler.
    void click();
    PopupMenu* menu() const { return m_menu; }

    std::function<void(MenuItem&)> on_click;
    std::function<void(MenuItem&, Canvas&, int& width, int& height)> on_measure_item;
    std::function<void(MenuItem&, Canvas&, const Rect& rect, bool selected)> on_draw_item;

private:
    friend class PopupMenu;
    std::string m_caption;
    std::string m_name;
    std::string m_hint;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_default = false;
    long m_tag = 0;
    PopupMenu* m_menu = nullptr;
};

} // namespace tavlo::ui
