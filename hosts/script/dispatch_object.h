#pragma once
// One automation object the script holds: its IDispatch, the dispatch ids of
// the names the script used (asked once per name) and what the object's type
// information says about each member. Knows nothing of the script engine.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/com.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

namespace tavlo::script {

// How a script reaches a member, from the type information.
enum class MemberKind {
    Method, // obj.Name is a function
    Property, // obj.Name reads the value
    IndexedProperty, // a property get with required parameters: obj.Name(i)
    Untyped, // not in the type information: reachable by late binding only
};

class DispatchObject {
public:
    explicit DispatchObject(com::ComPtr<IDispatch> object);

    // Null once the object has been released.
    IDispatch* get() const { return m_object.get(); }
    void release();

    // The dispatch id of a name; nullopt when the object does not know it.
    std::optional<DISPID> find(const std::u16string& name);

    MemberKind kind(DISPID id);

    // Invokes a member with the arguments in the script's order. Throws
    // AutomationError carrying the object's error description.
    com::Variant invoke(
        DISPID id, WORD flags, std::vector<com::Variant> arguments, const std::u16string& name);
    void put(DISPID id, com::Variant value, const std::u16string& name);

private:
    struct MemberInfo {
        bool method = false;
        bool get = false;
        int required_get_parameters = 0;
    };

    void load_type_info();
    com::Variant call(DISPID id, WORD flags, std::vector<com::Variant>& arguments, bool named_put,
        const std::u16string& name);

    com::ComPtr<IDispatch> m_object;
    std::unordered_map<std::u16string, std::optional<DISPID>> m_ids;
    std::unordered_map<DISPID, MemberInfo> m_members;
    bool m_type_info_loaded = false;
};

} // namespace tavlo::script
