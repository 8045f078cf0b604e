/*
 * Image combo box settings: a list of items, each pairing a picture index, a value and a
 * description. Items are matched by value to turn a stored value into the shown text, and by
 * description or value text to turn typed text back into a value. Every change to the list calls
 * changed(), even when the list ends up equal.
 */
#include "platform/grid/image_combo_box_properties.h"

#include "platform/grid/grid_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view ImageComboBoxProperties::class_name() const
{
    return "TcxImageComboBoxProperties";
}

std::unique_ptr<EditProperties> ImageComboBoxProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new ImageComboBoxProperties(*this));
}

// A linear search using same_value. With duplicate values the first item wins, and -1 means no
// item matches.
int ImageComboBoxProperties::item_index_of(const Value& value) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (same_value(m_items[i].value, value))
            return static_cast<int>(i);
    }
    return -1;
}

std::string ImageComboBoxProperties::display_text(const Value& value) const
{
    if (value.is_null())
        return {};
    const int index = item_index_of(value);
    if (index < 0)
        return value.to_text();
    return m_show_descriptions ? m_items[static_cast<std::size_t>(index)].description : std::string();
}

Value ImageComboBoxProperties::parse_edit_text(std::string_view text) const
{
    std::string_view trimmed = text::trim_blanks(text);
    if (trimmed.empty())
        return {};
    // Descriptions are tried before value texts, so a description equal to another item's value
    // text picks the described item. Within each pass the first match wins.
    for (const Item& item : m_items) {
        if (text::same_text_ignoring_case(item.description, trimmed))
            return item.value;
    }
    for (const Item& item : m_items) {
        if (!item.value.is_null() && text::same_text_ignoring_case(item.value.to_text(), trimmed))
            return item.value;
    }
    throw GridError("'" + std::string(trimmed) + "' is not one of the items");
}

void ImageComboBoxProperties::set_items(std::vector<Item> items)
{
    m_items = std::move(items);
    changed();
}

void ImageComboBoxProperties::add_item(int image_index, const Value& value, const std::string& description)
{
    m_items.push_back({ image_index, value, description });
    changed();
}

void ImageComboBoxProperties::clear_items()
{
    m_items.clear();
    changed();
}

void ImageComboBoxProperties::set_show_descriptions(bool value)
{
    update(m_show_descriptions, value);
}

} // namespace tavlo::grid
