/*
 * Implements the radio group editor's properties: a list of caption and value items plus a column
 * count. Display text is found by value and edit text is parsed by caption or value text, both
 * through the same item list. Every setter reports its change through changed() or update().
 */
#include "platform/grid/radio_group_properties.h"

#include <algorithm>

#include "platform/grid/grid_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view RadioGroupProperties::class_name() const
{
    return "TcxRadioGroupProperties";
}

std::unique_ptr<EditProperties> RadioGroupProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new RadioGroupProperties(*this));
}

int RadioGroupProperties::item_index_of(const Value& value) const
{
    // This is a linear search, so when two items share a value the first one wins.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (same_value(m_items[i].value, value))
            return static_cast<int>(i);
    }
    return -1;
}

std::string RadioGroupProperties::display_text(const Value& value) const
{
    const int index = item_index_of(value);
    return index < 0 ? std::string() : m_items[static_cast<std::size_t>(index)].caption;
}

Value RadioGroupProperties::parse_edit_text(std::string_view text) const
{
    std::string_view trimmed = text::trim_blanks(text);
    if (trimmed.empty())
        return {};
    // The exact pass compares the untrimmed text, so " Yes" can only match in the case-blind pass
    // on the trimmed text.
    for (const Item& item : m_items) {
        if (item.caption == text)
            return item.value;
    }
    for (const Item& item : m_items) {
        if (text::same_text_ignoring_case(item.caption, trimmed))
            return item.value;
    }
    // Items with a null value are skipped here, because a null has no text form to compare.
    for (const Item& item : m_items) {
        if (!item.value.is_null() && text::same_text_ignoring_case(item.value.to_text(), trimmed))
            return item.value;
    }
    // No pass matched, and the message quotes the trimmed text.
    throw GridError("'" + std::string(trimmed) + "' is not one of the items");
}

void RadioGroupProperties::set_items(std::vector<Item> items)
{
    m_items = std::move(items);
    changed();
}

void RadioGroupProperties::add_item(const std::string& caption, const Value& value)
{
    m_items.push_back({ caption, value });
    changed();
}

void RadioGroupProperties::clear_items()
{
    m_items.clear();
    changed();
}

void RadioGroupProperties::set_columns(int columns)
{
    // Fewer than one column is stored as one; for example, 0 or -3 gives 1.
    update(m_columns, std::max(columns, 1));
}

} // namespace tavlo::grid
