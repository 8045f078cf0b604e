/*
 * Parses typed text for a combo box. With the edit-list style any text goes through the plain text
 * parsing; otherwise the text must name one of the items. Item-list changes always notify through
 * changed, while the style and row count go through update.
 */
#include "platform/grid/combo_box_properties.h"

#include <algorithm>

#include "platform/grid/grid_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view ComboBoxProperties::class_name() const
{
    return "TcxComboBoxProperties";
}

std::unique_ptr<EditProperties> ComboBoxProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new ComboBoxProperties(*this));
}

Value ComboBoxProperties::parse_edit_text(std::string_view text) const
{
    if (m_list_style == ListStyle::EditList)
        return TextEditProperties::parse_edit_text(text);
    std::string_view trimmed = text::trim_blanks(text);
    if (trimmed.empty())
        return {};
    for (const std::string& item : m_items) {
        // The untrimmed text is tried exactly first, then the trimmed text ignoring case, so "
        // apple " matches an item "Apple" and gives "Apple". The first matching item wins.
        if (item == text)
            return Value::from_text(item);
    }
    for (const std::string& item : m_items) {
        if (text::same_text_ignoring_case(item, trimmed))
            return Value::from_text(item);
    }
    throw GridError("'" + std::string(trimmed) + "' is not in the list");
}

void ComboBoxProperties::set_items(std::vector<std::string> items)
{
    m_items = std::move(items);
    changed();
}

void ComboBoxProperties::add_item(const std::string& item)
{
    m_items.push_back(item);
    changed();
}

void ComboBoxProperties::clear_items()
{
    m_items.clear();
    changed();
}

void ComboBoxProperties::set_drop_down_list_style(ListStyle style)
{
    update(m_list_style, style);
}

void ComboBoxProperties::set_drop_down_rows(int rows)
{
    // Fewer than one row is stored as 1.
    update(m_drop_down_rows, std::max(rows, 1));
}

} // namespace tavlo::grid
