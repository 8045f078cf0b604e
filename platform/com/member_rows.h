#pragma once

#include <vector>

#include "platform/com/member_decl.h"

namespace tavlo::com {

// One entry of a table's list: a single row, or a property's get and put.
struct MemberRows {
    MemberRows(MemberDecl row) { rows.push_back(std::move(row)); }
    MemberRows(MemberDecl first, MemberDecl second)
    {
        rows.push_back(std::move(first));
        rows.push_back(std::move(second));
    }

    std::vector<MemberDecl> rows;
};

} // namespace tavlo::com
