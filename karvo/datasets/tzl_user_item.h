#pragma once
// One record of a user dataset: FieldCount values, empty until set.
//
// Values are kept only up to the last one set, so a record of a dataset
// declared with a huge field count costs no more than the values it holds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/variant.h"

namespace tavlo::karvo {

class TzlUserItem {
public:
    std::int32_t field_count() const { return m_field_count; }
    // A different count empties every value; the same count changes nothing.
    void set_field_count(std::int32_t count);

    // Throws std::out_of_range when field is not below field_count().
    const com::Variant& value(std::size_t field) const;
    void set_value(std::size_t field, com::Variant value);

private:
    void check(std::size_t field) const;

    std::int32_t m_field_count = 0;
    std::vector<com::Variant> m_values;
};

} // namespace tavlo::karvo
