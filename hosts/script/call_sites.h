#pragma once
// The member names a script calls: every `.Name(` in its source, outside
// comments and string literals. A scripting host that compiles `obj.Name(x)`
// knows it is a call; a Proxy only sees the read of `obj.Name`. For a member
// the type information does not list (late binding only), this tells the
// host to hand out a function instead of reading the member as a property.

#include <string>
#include <string_view>
#include <unordered_set>

namespace tavlo::script {

class CallSites {
public:
    CallSites() = default;
    explicit CallSites(std::string_view source);

    // Names compare ignoring ASCII case, as automation names do.
    bool called(std::string_view name) const;

private:
    std::unordered_set<std::string> m_names;
};

} // namespace tavlo::script
