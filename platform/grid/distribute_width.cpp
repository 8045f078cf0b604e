#include "platform/grid/distribute_width.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace tavlo::grid {

std::vector<int> distribute_width(int total, std::span<const int> weights, std::span<const int> minimums)
{
    assert(weights.size() == minimums.size());
    const std::size_t n = weights.size();
    std::vector<int> out(n, 0);
    if (n == 0)
        return out;

    std::vector<std::int64_t> weight(n);
    bool any_weight = false;
    for (std::size_t i = 0; i < n; ++i) {
        weight[i] = std::max(0, weights[i]);
        any_weight = any_weight || weight[i] > 0;
    }
    if (!any_weight)
        std::fill(weight.begin(), weight.end(), 1);

    std::int64_t min_sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        min_sum += std::max(0, minimums[i]);
    if (min_sum >= total) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = std::max(0, minimums[i]);
        return out;
    }

    // Fix items at their minimum until every remaining share reaches its
    // minimum; each round fixes at least one item, so n rounds at most.
    std::vector<bool> fixed(n, false);
    std::int64_t left = total;
    std::int64_t weight_sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        weight_sum += weight[i];
    for (;;) {
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i])
                continue;
            const std::int64_t share = weight_sum > 0 ? left * weight[i] / weight_sum : 0;
            if (share < minimums[i]) {
                fixed[i] = true;
                out[i] = minimums[i];
                left -= minimums[i];
                weight_sum -= weight[i];
                changed = true;
            }
        }
        if (!changed)
            break;
    }

    // Cumulative rounding over the free items.
    std::int64_t acc_weight = 0;
    std::int64_t given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (fixed[i])
            continue;
        acc_weight += weight[i];
        const std::int64_t upto = weight_sum > 0 ? left * acc_weight / weight_sum : 0;
        out[i] = static_cast<int>(upto - given);
        given = upto;
    }
    // Rounding down while fixing can leave every item fixed with pixels to
    // spare; the last item takes them so the sum stays exact.
    if (weight_sum == 0 && left > 0)
        out[n - 1] += static_cast<int>(left);
    return out;
}

} // namespace tavlo::grid
