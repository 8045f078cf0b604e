/*
 * Checks that a dual interface's table lists its early-bound members in the same order as the C++
 * class's function table. Each early-bound member is expected in the next slot from 7 upward. A
 * member whose slot is unknown or different adds one message, and interfaces of any other kind
 * yield no messages.
 */
#include "platform/com/slot_order.h"

namespace tavlo::com {

namespace {

// Any value outside the listed enumerators prints as "?".
const char* kind_name(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method:
        return "method";
    case MemberKind::PropertyGet:
        return "get";
    case MemberKind::PropertyPut:
        return "put";
    case MemberKind::PropertyPutRef:
        return "putref";
    case MemberKind::Variadic:
        return "variadic";
    }
    return "?";
}

} // namespace

std::vector<std::string> slot_order_problems(const InterfaceTable& table)
{
    // Slots 0 to 6 belong to IUnknown's three methods and IDispatch's four.
    constexpr int first_slot = 7;
    std::vector<std::string> problems;
    if (table.kind() != InterfaceKind::Dual)
        return problems;
    int expected = first_slot;
    for (const MemberInfo& member : table.members()) {
        // Late-bound members have no slot of their own and do not advance expected.
        if (member.late_bound)
            continue;
        const std::string what = table.name() + "::" + member.name + " (" + kind_name(member.kind) + ")";
        if (member.slot < 0)
            problems.push_back(
                what + ": the bound member's slot cannot be told (not virtual, or another C++ ABI)");
        else if (member.slot != expected)
            problems.push_back(what + " is in slot " + std::to_string(member.slot)
                + ", the table puts it in slot " + std::to_string(expected));
        // expected advances for misplaced members too, so one misplaced member is not blamed on
        // the members after it. Slots 7, 9, 9 report only the second member (9 instead of 8).
        ++expected;
    }
    return problems;
}

} // namespace tavlo::com
