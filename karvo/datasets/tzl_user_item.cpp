/*
 * Holds each record's values sparsely. A read beyond the last stored value returns one shared
 * empty variant. A write grows the vector just far enough to reach the written field.
 */
#include "karvo/datasets/tzl_user_item.h"

#include <stdexcept>

namespace tavlo::karvo {

namespace {

const com::Variant& empty_value()
{
    // A single static empty variant lets value() return a reference even for fields that were
    // never set.
    static const com::Variant empty;
    return empty;
}

} // namespace

void TzlUserItem::set_field_count(std::int32_t count)
{
    if (count == m_field_count)
        return;
    m_field_count = count;
    m_values.clear();
}

void TzlUserItem::check(std::size_t field) const
{
    // A field count of zero or less rejects every field index.
    if (m_field_count <= 0 || field >= static_cast<std::size_t>(m_field_count))
        throw std::out_of_range("Variant or safe array index out of bounds");
}

const com::Variant& TzlUserItem::value(std::size_t field) const
{
    check(field);
    return field < m_values.size() ? m_values[field] : empty_value();
}

void TzlUserItem::set_value(std::size_t field, com::Variant value)
{
    check(field);
    // Writing field 4 into two stored values resizes to five, and fields 2 and 3 become empty
    // variants.
    if (field >= m_values.size())
        m_values.resize(field + 1);
    m_values[field] = std::move(value);
}

} // namespace tavlo::karvo
