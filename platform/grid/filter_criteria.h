#pragma once

#include <vector>

#include "platform/grid/filter_condition.h"

namespace tavlo::grid {

// The data view's filter: a root list of conditions joined by "and", and a
// switch that makes the filter active. A record passes an active filter when
// it meets every condition.
class FilterCriteria {
public:
    const std::vector<FilterCondition>& conditions() const { return m_conditions; }
    bool active() const { return m_active; }
    void set_active(bool active) { m_active = active; }
    void add(FilterCondition condition) { m_conditions.push_back(std::move(condition)); }
    // Back to an empty, inactive "and" list.
    void clear()
    {
        m_conditions.clear();
        m_active = false;
    }

private:
    std::vector<FilterCondition> m_conditions;
    bool m_active = false;
};

} // namespace tavlo::grid
