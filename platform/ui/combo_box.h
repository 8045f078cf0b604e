#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tavlo::ui {

class Edit;
class ListBox;
class Form;

enum class ComboStyle { drop_down, drop_down_list };

// A drop-down list, editable (drop_down: typing goes to an inner edit box
// whose key events are raised on the combo box itself) or not
// (drop_down_list). The list drops below the box in a popup window.
class ComboBox : public Control {
public:
    ComboBox();
    ~ComboBox() override;

    ComboStyle style() const { return m_style; }
    void set_style(ComboStyle style);

    int count() const { return static_cast<int>(m_items.size()); }
    int add_item(const std::string& text, void* object = nullptr);
    void clear();
    const std::string& item_text(int index) const;
    void* item_object(int index) const;
    int index_of(const std::string& text) const;

    int item_index() const { return m_item_index; }
    void set_item_index(int index);
    std::string text() const;
    void set_text(const std::string& text);
    int max_length() const;
    void set_max_length(int bytes);
    int drop_down_count() const { return m_drop_down_count; }
    void set_drop_down_count(int rows) { m_drop_down_count = std::max(1, rows); }

    // The width at which the box shows `text` whole beside its arrow, in
    // its font.
    int width_for_text(std::string_view text) const;

    bool dropped_down() const { return m_dropped; }
    void set_dropped_down(bool value);
    // The inner edit box (drop_down style), else null.
    Edit* edit() const { return m_edit; }
    // The list of the open drop-down, else null.
    ListBox* drop_list() const;

    std::function<void(Control&)> on_change;
    std::function<void(Control&)> on_select;

    bool can_focus() const override { return m_style == ComboStyle::drop_down_list; }
    bool wants_key(std::uint16_t key, ShiftState shift) const override;
    void paint(Canvas& canvas) override;
    void mouse_down(MouseButton button, ShiftState shift, Point p) override;
    void key_down(std::uint16_t& key, ShiftState shift) override;
    void focus_changed(bool gained) override;

protected:
    void bounds_changed() override;
    void font_changed() override;
    void enabled_changed() override;

private:
    // Keys shared by the box and its inner edit; returns true when used.
    bool handle_key(std::uint16_t key, ShiftState shift);
    void choose(int index);
    void close_up();

    struct Item {
        std::string text;
        void* object = nullptr;
    };
    ComboStyle m_style = ComboStyle::drop_down;
    std::vector<Item> m_items;
    int m_item_index = -1;
    int m_drop_down_count = 8;
    bool m_dropped = false;
    Edit* m_edit = nullptr;
    std::unique_ptr<Form> m_drop_down;
    ListBox* m_list = nullptr;
};

} // namespace tavlo::ui
