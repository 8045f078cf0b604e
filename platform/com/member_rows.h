#pragma once

#include <vector>

#include "platform/com/member_spec.h"

namespace tavlo::com {

// One entry of a table's list: a single row, or a property's get and put.
struct MemberRows {
    MemberRows(MemberSpec row) { rows.push_back(std::move(row)); }
    MemberRows(MemberSpec first, MemberSpec second)
    {
        rows.push_back(std::move(first));
        rows.push_back(std::move(second));
    }

    std::vector<MemberSpec> rows;
};

} // namespace tavlo::com
