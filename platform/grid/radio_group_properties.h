#pragma once

#include <string>
#include <vector>

#include "platform/grid/edit_properties.h"

namespace tavlo::grid {

// A radio group editor ("TcxRadioGroupProperties"): one button per item; a
// cell shows the caption of the item whose value matches its value, and
// nothing when none does.
class RadioGroupProperties : public EditProperties {
public:
    struct Item {
        std::string caption;
        Value value;

        bool operator==(const Item&) const = default;
    };

    RadioGroupProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::RadioGroup; }
    std::unique_ptr<EditProperties> clone() const override;
    bool edits_text() const override { return false; }

    std::string display_text(const Value& value) const override;
    // An item's caption (exact, then ignoring case) or the text of an item's
    // value gives that item's value; blank text is null.
    Value parse_edit_text(std::string_view text) const override;

    const std::vector<Item>& items() const { return m_items; }
    void set_items(std::vector<Item> items);
    void add_item(const std::string& caption, const Value& value);
    void clear_items();
    // The item whose value matches, -1 when none does.
    int item_index_of(const Value& value) const;

    // Buttons per line.
    int columns() const { return m_columns; }
    void set_columns(int columns);

private:
    RadioGroupProperties(const RadioGroupProperties& other) = default;

    std::vector<Item> m_items;
    int m_columns = 1;
};

} // namespace tavlo::grid
