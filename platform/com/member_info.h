#pragma once

#include <string>
#include <vector>

#include "platform/com/member_decl.h"
#include "platform/com/member_kind.h"
#include "platform/com/param_info.h"

namespace tavlo::com {

// A member as the table resolved it: every parameter typed, the result
// separated from the parameters.
struct MemberInfo {
    DISPID dispid = 0;
    std::string name;
    std::u16string wide_name;
    MemberKind kind = MemberKind::Method;
    // The parameters callers pass, without the result.
    std::vector<ParamInfo> params;
    // VT_EMPTY when the member returns nothing.
    VARTYPE result_vt = VT_EMPTY;
    std::string help;
    MemberThunk thunk = nullptr;
    VariadicThunk variadic = nullptr;
    int slot = -1;
    bool late_bound = false;
    bool exact_case = false;
    // Parameters that are not optional.
    unsigned required = 0;
};

} // namespace tavlo::com
