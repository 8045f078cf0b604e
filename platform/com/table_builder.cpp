/*
 * Builds an event row: a method-kind declaration whose parameter types all come from the caller,
 * leaving thunk, slot and C++ types at their defaults.
 */
#include "platform/com/table_builder.h"

namespace tavlo::com {

MemberDecl event(DISPID id, std::string name, std::initializer_list<ParamDecl> params)
{
    MemberDecl decl;
    decl.dispid = id;
    decl.name = std::move(name);
    decl.kind = MemberKind::Method;
    decl.params.assign(params.begin(), params.end());
    return decl;
}

} // namespace tavlo::com
