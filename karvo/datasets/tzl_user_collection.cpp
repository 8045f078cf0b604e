/*
 * Keeps user items in order with one shared field count: setting it resizes every existing item,
 * and each new item gets the current count.
 */
#include "karvo/datasets/tzl_user_collection.h"

#include <stdexcept>
#include <string>

namespace tavlo::karvo {

void TzlUserCollection::set_field_count(std::int32_t count)
{
    m_field_count = count;
    for (TzlUserItem& item : m_items)
        item.set_field_count(count);
}

TzlUserItem& TzlUserCollection::add()
{
    // The item is sized as it is made, so every item matches m_field_count.
    TzlUserItem& item = m_items.emplace_back();
    item.set_field_count(m_field_count);
    return item;
}

void TzlUserCollection::check(std::size_t index) const
{
    // Any index at or past the size throws std::out_of_range naming it; an empty collection
    // rejects 0.
    if (index >= m_items.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

TzlUserItem& TzlUserCollection::item(std::size_t index)
{
    check(index);
    return m_items[index];
}

const TzlUserItem& TzlUserCollection::item(std::size_t index) const
{
    check(index);
    return m_items[index];
}

} // namespace tavlo::karvo
