#pragma once
// One row of an interface table as written, before the table resolves it
// (see table_builder.h for the functions that make rows).

#include <string>
#include <vector>

#include "platform/com/member_kind.h"
#include "platform/com/param_decl.h"
#include "platform/com/types.h"

namespace tavlo::com {

// Calls the bound C++ member with prepared arguments: one slot per C++
// parameter, each holding exactly the declared type (by-reference and result
// slots hold VT_BYREF pointers).
using MemberThunk = HRESULT (*)(IDispatch* self, VARIANT* slots);
// Receives the raw dispatch arguments (variadic late-bound members).
using VariadicThunk = HRESULT (*)(IDispatch* self, DISPPARAMS* params, VARIANT* result);

struct MemberDecl {
    DISPID dispid = 0;
    std::string name;
    MemberKind kind = MemberKind::Method;
    std::vector<ParamDecl> params;
    // Types of the bound C++ parameters, result included; empty for an event.
    std::vector<VARTYPE> cxx_types;
    // The result's type when the C++ type does not say (16-bit, dates).
    VARTYPE result_vt = 0;
    std::string help;
    MemberThunk thunk = nullptr;
    VariadicThunk variadic = nullptr;
    // Function-table slot of the bound member; -1 when unknown.
    int slot = -1;
    bool late_bound = false;
    bool exact_case = false;

    MemberDecl with_help(std::string text) &&
    {
        help = std::move(text);
        return std::move(*this);
    }
    // Reachable by name and dispatch id only: absent from the type information
    // and from the interface's function table.
    MemberDecl late() &&
    {
        late_bound = true;
        return std::move(*this);
    }
    // The name is matched exactly, letter case included.
    MemberDecl case_sensitive() &&
    {
        exact_case = true;
        return std::move(*this);
    }
    MemberDecl returns(VARTYPE vt) &&
    {
        result_vt = vt;
        return std::move(*this);
    }
};

} // namespace tavlo::com
