#pragma once

#include <string>

#include "platform/grid/data_controller.h"
#include "platform/grid/filter_operator.h"
#include "platform/grid/value.h"

namespace tavlo::grid {

// One condition of the filter criteria, on one item.
struct FilterCondition {
    ItemId item = 0;
    FilterOperator op = FilterOperator::Like;
    // Like: the pattern (text). Between: the lower bound.
    Value value;
    // Between: the upper bound.
    Value upper;
    std::string display_text;
};

} // namespace tavlo::grid
