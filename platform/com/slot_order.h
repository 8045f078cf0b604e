#pragma once

#include <string>
#include <vector>

#include "platform/com/interface_table.h"

namespace tavlo::com {

// Where a dual interface's C++ class disagrees with its table: the table's
// k-th member (late-bound ones left out) must sit in function-table slot
// 7 + k, right after IUnknown's and IDispatch's members. One message per
// member out of place; empty when the two agree.
std::vector<std::string> slot_order_problems(const InterfaceTable& table);

} // namespace tavlo::com
