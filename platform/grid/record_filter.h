#pragma once

#include <cstdint>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/filter_criteria.h"

namespace tavlo::grid {

// Evaluates filter criteria over the stored records, one typed pass per
// condition over the records that are still in.
//
// "like" matches the value's text form (value_text.h), ignoring ASCII case;
// null never matches. "between" converts its bounds to the item's value type
// and compares under it, both bounds included; a null (empty) bound leaves its
// side open, a bound that no longer converts (the value type changed) lets no
// record pass. Conditions on deleted items are ignored.
class RecordFilter {
public:
    // The records that pass, in storage order. An inactive or empty filter
    // passes every record.
    static std::vector<std::uint32_t> apply(const DataController& controller, const FilterCriteria& criteria);
    // The same into `records`, whose memory is reused.
    static void apply(const DataController& controller, const FilterCriteria& criteria,
        std::vector<std::uint32_t>& records);
};

} // namespace tavlo::grid
