#pragma once
// One automation interface described once: its name, IID, help string and
// members. IDispatch (GetIDsOfNames, Invoke) and the type information are
// both served from it. Tables are built once, as function-local statics:
//
//     const InterfaceTable& test_object_table()
//     {
//         static const InterfaceTable table("ITestObject", IID_ITestObject, "...",
//             InterfaceKind::Dual, { prop<...>(1, "Name"), method<...>(2, "Add", {...}), ... });
//         return table;
//     }
//
// A mistake in a table (a 16-bit parameter without VT_BOOL or VT_I2, a name
// count that does not match the C++ member, a duplicate dispatch id, a default
// that does not convert) throws std::logic_error when it is built.

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "platform/com/interfaces.h"
#include "platform/com/member_info.h"
#include "platform/com/member_rows.h"

namespace tavlo::com {

enum class InterfaceKind {
    // Derives from IDispatch and is also called through its function table.
    Dual,
    // Reached through IDispatch only (event interfaces).
    Dispatch,
};

class InterfaceTable {
public:
    // Most parameters a member may have.
    static constexpr unsigned max_params = 32;

    // The rows of one dispatch id, by kind; -1 where there is none.
    struct DispidEntry {
        DISPID id;
        int method = -1;
        int get = -1;
        int put = -1;
        int putref = -1;
        int variadic = -1;
    };

    InterfaceTable(std::string name, const IID& iid, std::string help, InterfaceKind kind,
        std::initializer_list<MemberRows> rows);
    ~InterfaceTable();
    InterfaceTable(const InterfaceTable&) = delete;
    InterfaceTable& operator=(const InterfaceTable&) = delete;

    const std::string& name() const { return m_name; }
    const std::u16string& wide_name() const { return m_wide_name; }
    const IID& iid() const { return m_iid; }
    const std::string& help() const { return m_help; }
    InterfaceKind kind() const { return m_kind; }
    const std::vector<MemberInfo>& members() const { return m_members; }

    const DispidEntry* entry(DISPID id) const;
    // The dispatch id of a member name: type-information names ignoring ASCII
    // case, then (when include_late) late-bound ones. DISPID_UNKNOWN if none.
    DISPID find_name(const OLECHAR* name, bool include_late) const;
    // A parameter's position in the member with that id, or -1.
    int find_param(DISPID id, const OLECHAR* name) const;

    // The type information, created on first use and kept by the table: the
    // dispatch view (TKIND_DISPATCH) or, for a dual interface, the function
    // table view (TKIND_INTERFACE). New references.
    ITypeInfo* dispatch_type_info() const;
    ITypeInfo* vtable_type_info() const;

private:
    struct NameEntry {
        std::u16string folded;
        DISPID id;
        bool late;
    };

    void add(const MemberDecl& decl);
    void index();

    std::string m_name;
    std::u16string m_wide_name;
    IID m_iid;
    std::string m_help;
    InterfaceKind m_kind;
    std::vector<MemberInfo> m_members;
    std::vector<DispidEntry> m_by_id;
    std::vector<NameEntry> m_names;
    std::vector<NameEntry> m_exact_names;

    mutable std::once_flag m_dispatch_once;
    mutable std::once_flag m_vtable_once;
    mutable ITypeInfo* m_dispatch_info = nullptr;
    mutable ITypeInfo* m_vtable_info = nullptr;
};

} // namespace tavlo::com
