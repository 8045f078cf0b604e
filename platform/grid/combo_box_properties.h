#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_edit_properties.h"

namespace tavlo::grid {

// A combo box editor ("TcxComboBoxProperties"): a text with a drop-down list
// of items. With a fixed list style only the items may be entered.
class ComboBoxProperties : public TextEditProperties {
public:
    enum class ListStyle : std::uint8_t {
        // Any text may be typed.
        EditList,
        // Only an item may be chosen (the drop-down list style).
        FixedList,
        // Typing is allowed but must end on an item.
        EditFixedList,
    };

    ComboBoxProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::ComboBox; }
    std::unique_ptr<EditProperties> clone() const override;

    // With a fixed list: blank text is null and any other text must name an
    // item (ignoring case), which gives the item's own spelling.
    Value parse_edit_text(std::string_view text) const override;

    const std::vector<std::string>& items() const { return m_items; }
    void set_items(std::vector<std::string> items);
    void add_item(const std::string& item);
    void clear_items();

    ListStyle drop_down_list_style() const { return m_list_style; }
    void set_drop_down_list_style(ListStyle style);
    int drop_down_rows() const { return m_drop_down_rows; }
    void set_drop_down_rows(int rows);

private:
    ComboBoxProperties(const ComboBoxProperties& other) = default;

    std::vector<std::string> m_items;
    ListStyle m_list_style = ListStyle::EditList;
    int m_drop_down_rows = 8;
};

} // namespace tavlo::grid
