#include "platform/com/table_builder.h"

namespace tavlo::com {

MemberSpec event(DISPID id, std::string name, std::initializer_list<ParamSpec> params)
{
    MemberSpec spec;
    spec.dispid = id;
    spec.name = std::move(name);
    spec.kind = MemberKind::Method;
    spec.params.assign(params.begin(), params.end());
    return spec;
}

} // namespace tavlo::com
