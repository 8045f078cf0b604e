#pragma once

#include <string>
#include <vector>

#include "platform/grid/edit_properties.h"

namespace tavlo::grid {

// An image combo box editor ("TcxImageComboBoxProperties"): items with a
// picture (an index into the column's image list), a value and a
// description. A cell shows the description of the item whose value matches;
// a value no item matches shows its own text, so nothing stored is hidden.
class ImageComboBoxProperties : public EditProperties {
public:
    struct Item {
        int image_index = -1;
        Value value;
        std::string description;

        bool operator==(const Item&) const = default;
    };

    ImageComboBoxProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::ImageComboBox; }
    std::unique_ptr<EditProperties> clone() const override;
    bool edits_text() const override { return false; }

    std::string display_text(const Value& value) const override;
    // A description (ignoring case) or the text of an item's value gives
    // that item's value; blank text is null.
    Value parse_edit_text(std::string_view text) const override;

    const std::vector<Item>& items() const { return m_items; }
    void set_items(std::vector<Item> items);
    void add_item(int image_index, const Value& value, const std::string& description);
    void clear_items();
    int item_index_of(const Value& value) const;

    // Off: cells show only the picture (an empty text).
    bool show_descriptions() const { return m_show_descriptions; }
    void set_show_descriptions(bool value);

private:
    ImageComboBoxProperties(const ImageComboBoxProperties& other) = default;

    std::vector<Item> m_items;
    bool m_show_descriptions = true;
};

} // namespace tavlo::grid
