#pragma once
// The record store behind a user dataset: a component holding its records
// (Item) and their field count.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "karvo/datasets/tzl_user_collection.h"
#include "platform/base/component.h"

namespace tavlo::karvo {

class TzlUserDataSet : public base::Component {
public:
    TzlUserDataSet()
        : m_items(*this)
    { }

    std::string_view class_name() const override { return "TzlUserDataSet"; }

    TzlUserCollection& item() { return m_items; }
    const TzlUserCollection& item() const { return m_items; }

    std::int32_t field_count() const { return m_items.field_count(); }
    // A different count empties every record.
    void set_field_count(std::int32_t count);

    std::size_t record_count() const { return m_items.count(); }

private:
    TzlUserCollection m_items;
};

} // namespace tavlo::karvo
