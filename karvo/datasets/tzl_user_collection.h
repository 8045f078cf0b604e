#pragma once
// The records of a user dataset's record store, all with the collection's
// field count.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "karvo/datasets/tzl_user_item.h"

namespace tavlo::karvo {

class TzlUserDataSet;

class TzlUserCollection {
public:
    explicit TzlUserCollection(TzlUserDataSet& owner)
        : m_owner(owner)
    { }
    TzlUserCollection(const TzlUserCollection&) = delete;
    TzlUserCollection& operator=(const TzlUserCollection&) = delete;

    TzlUserDataSet& owner() const { return m_owner; }

    std::int32_t field_count() const { return m_field_count; }
    // Sets the count of every record, which empties them.
    void set_field_count(std::int32_t count);

    std::size_t count() const { return m_items.size(); }
    // A new record at the end, its values empty.
    TzlUserItem& add();
    // Throw std::out_of_range ("List index out of bounds (n)").
    TzlUserItem& item(std::size_t index);
    const TzlUserItem& item(std::size_t index) const;
    void clear() { m_items.clear(); }

private:
    void check(std::size_t index) const;

    TzlUserDataSet& m_owner;
    std::int32_t m_field_count = 0;
    std::vector<TzlUserItem> m_items;
};

} // namespace tavlo::karvo
