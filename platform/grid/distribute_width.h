#pragma once

#include <span>
#include <vector>

namespace tavlo::grid {

// Shares `total` pixels among items in proportion to their weights, giving no
// item less than its minimum: items whose share falls below their minimum get
// the minimum and the rest is shared again among the others. The shares add
// up to exactly `total` unless the minimums alone exceed it (then every item
// gets its minimum). Items with weight 0 count as weight 1 when every weight
// is 0, so equal items share equally. Rounding keeps the running sum exact, so
// no pixel is lost at the end.
std::vector<int> distribute_width(int total, std::span<const int> weights, std::span<const int> minimums);

} // namespace tavlo::grid
