/*
 * Builds an interface's member table from declarations and answers dispatch lookups on it. The
 * constructor checks each declaration in add, which resolves parameter and result types against
 * the C++ member, converts defaults and counts required parameters. index then groups members by
 * dispatch id and builds the name lists: case-folded names sorted for binary search, and
 * exact-case names searched linearly. Any inconsistency throws std::logic_error while the table is
 * built. Lookups by id and name run on the sorted arrays. Each ITypeInfo view is created once, on
 * first request, and released with the table.
 */
#include "platform/com/interface_table.h"

#include <algorithm>
#include <stdexcept>

#include "platform/com/api.h"
#include "platform/com/interface_type_info.h"
#include "platform/com/member_binding.h"
#include "platform/com/text_conversion.h"
#include "platform/text/ascii_case.h"

namespace tavlo::com {

namespace {

// What a C++ parameter holds, so a declared type can be checked against it.
enum class Storage {
    // Kinds group VARTYPEs by what the C++ side stores, so a declared type fits a C++ parameter
    // only when both map to the same kind.
    Unsupported,
    Int8,
    Int16,
    Int32,
    Int64,
    Float,
    Double,
    Currency,
    Text,
    Variant,
    Dispatch,
    Unknown
};

// Expects a base type without VT_BYREF. For example, VT_BOOL and VT_I2 both give Int16, so a
// 16-bit C++ parameter may be declared either way.
Storage storage_of(VARTYPE base)
{
    switch (base) {
    case VT_I1:
    case VT_UI1:
        return Storage::Int8;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
    // binding::unresolved_16 shares Int16 storage, so a declaration of VT_I2 or VT_BOOL resolves
    // it.
    case binding::unresolved_16:
        return Storage::Int16;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return Storage::Int32;
    case VT_I8:
    case VT_UI8:
        return Storage::Int64;
    case VT_R4:
        return Storage::Float;
    case VT_R8:
    case VT_DATE:
        return Storage::Double;
    case VT_CY:
        return Storage::Currency;
    case VT_BSTR:
        return Storage::Text;
    case VT_VARIANT:
        return Storage::Variant;
    case VT_DISPATCH:
        return Storage::Dispatch;
    case VT_UNKNOWN:
        return Storage::Unknown;
    default:
        return Storage::Unsupported;
    }
}

// Orders a stored folded name against a caller's name, folding on the fly.
int compare_folded(const std::u16string& stored, const OLECHAR* name)
{
    // Only the caller's characters are folded; stored must already be lower case. Example: stored
    // "item" against "Items" matches four characters, then stored ends while theirs is 's', giving
    // -1. That agrees with the u16string ordering used to sort m_names.
    for (std::size_t i = 0;; ++i) {
        const char16_t theirs = text::lower_ascii(name[i]);
        if (i == stored.size())
            return theirs == 0 ? 0 : -1;
        if (theirs == 0)
            return 1;
        if (stored[i] != theirs)
            return stored[i] < theirs ? -1 : 1;
    }
}

bool equal_folded(const std::u16string& stored, const OLECHAR* name)
{
    // Parameter names are kept as written, so the stored side is folded here as well.
    return compare_folded(text::lower_ascii(stored), name) == 0;
}

bool equal_exact(const std::u16string& stored, const OLECHAR* name)
{
    // The terminator is compared too: stored "Foo" against "FooBar" fails once stored ends and
    // name[3] is 'B'.
    for (std::size_t i = 0;; ++i) {
        if (i == stored.size())
            return name[i] == 0;
        if (stored[i] != name[i])
            return false;
    }
}

} // namespace

InterfaceTable::InterfaceTable(std::string name, const IID& iid, std::string help, InterfaceKind kind,
    std::initializer_list<MemberRows> rows)
    : m_name(std::move(name))
    , m_wide_name(utf8_to_utf16(m_name))
    , m_iid(iid)
    , m_help(std::move(help))
    , m_kind(kind)
{
    // The order of add calls fixes each member's position in m_members, which index records.
    for (const MemberRows& group : rows)
        for (const MemberDecl& decl : group.rows)
            add(decl);
    // index runs after every add because it refers to members by position.
    index();
}

InterfaceTable::~InterfaceTable()
{
    // A type info exists only if dispatch_type_info or vtable_type_info was called; the table
    // drops its own reference here.
    if (m_dispatch_info)
        m_dispatch_info->Release();
    if (m_vtable_info)
        m_vtable_info->Release();
}

void InterfaceTable::add(const MemberDecl& decl)
{
    auto fail = [&](const std::string& what) {
        throw std::logic_error("Interface table " + m_name + ", member " + decl.name + ": " + what);
    };
    // A declared type must fit what the C++ parameter holds.
    auto resolve = [&](VARTYPE cxx, VARTYPE declared, bool bool_default, const std::string& what) -> VARTYPE {
        // The C++ side's VT_BYREF is kept. A declared base replaces the C++ base when both have
        // the same storage. Example: an int16_t* parameter declared VT_BOOL gives
        // VT_BOOL|VT_BYREF, while VT_I4 fails. An undeclared 16-bit parameter becomes VT_BOOL only
        // when its default is a bool; otherwise it fails.
        const VARTYPE byref = cxx & VT_BYREF;
        VARTYPE base = static_cast<VARTYPE>(cxx & ~VT_BYREF);
        if (declared) {
            const VARTYPE declared_base = static_cast<VARTYPE>(declared & ~VT_BYREF);
            // A declared VT_BYREF requires a C++ pointer, but a pointer declared by value still
            // resolves to a by-reference type.
            if ((declared & VT_BYREF) && !byref)
                fail(what + " is declared by reference but the C++ parameter is not a pointer");
            if (storage_of(declared_base) == Storage::Unsupported
                || storage_of(declared_base) != storage_of(base))
                fail(what + " is declared as a type the C++ parameter cannot hold");
            base = declared_base;
        } else if (base == binding::unresolved_16 && bool_default) {
            base = VT_BOOL;
        }
        if (base == binding::unresolved_16)
            fail(what + " is a 16-bit integer: declare it VT_BOOL or VT_I2");
        return static_cast<VARTYPE>(base | byref);
    };

    MemberInfo member;
    member.dispid = decl.dispid;
    member.name = decl.name;
    member.wide_name = utf8_to_utf16(decl.name);
    member.kind = decl.kind;
    member.help = decl.help;
    member.thunk = decl.thunk;
    member.variadic = decl.variadic;
    // Late-bound members get slot -1, so they take no vtable position.
    member.slot = decl.late_bound ? -1 : decl.slot;
    member.late_bound = decl.late_bound;
    member.exact_case = decl.exact_case;
    if (decl.name.empty())
        fail("has no name");

    // Variadic members skip every parameter check: they keep no parameter rows and their result is
    // VT_VARIANT.
    if (decl.kind == MemberKind::Variadic) {
        if (!decl.variadic || !decl.late_bound)
            fail("a variadic member must be late-bound and bound to a handler");
        member.result_vt = VT_VARIANT;
        m_members.push_back(std::move(member));
        return;
    }
    const bool bound = decl.thunk != nullptr;
    const bool is_put = decl.kind == MemberKind::PropertyPut || decl.kind == MemberKind::PropertyPutRef;
    if (decl.params.size() > max_params)
        fail("has more than " + std::to_string(max_params) + " parameters");
    if (bound) {
        const std::size_t cxx_count = decl.cxx_types.size();
        // One more C++ parameter than declared ones means the last receives the result. Example:
        // two declared parameters and three cxx_types; the third must be a pointer, and its
        // pointee type becomes result_vt.
        if (cxx_count == decl.params.size() + 1) {
            if (is_put)
                fail("a property put returns nothing");
            const VARTYPE result = decl.cxx_types.back();
            if (!(result & VT_BYREF))
                fail("the C++ member's last parameter must be a pointer to receive the result");
            // bool_default is false here, so an undeclared 16-bit result fails and must be
            // declared VT_BOOL or VT_I2.
            member.result_vt
                = resolve(static_cast<VARTYPE>(result & ~VT_BYREF), decl.result_vt, false, "the result");
        } else if (cxx_count != decl.params.size()) {
            fail("names " + std::to_string(decl.params.size()) + " parameters but the C++ member has "
                + std::to_string(cxx_count));
        }
    } else {
        // Without a C++ member, a member of a dual interface is accepted only when it is
        // late-bound.
        if (m_kind == InterfaceKind::Dual && !decl.late_bound)
            fail("a member of a dual interface must be bound to a C++ member");
        // An unbound member takes the declared result type as given, with VT_EMPTY meaning it
        // returns nothing.
        member.result_vt = decl.result_vt ? decl.result_vt : VARTYPE(VT_EMPTY);
    }
    // This check follows both branches, so bound and unbound property gets are held to the same
    // rule.
    if (decl.kind == MemberKind::PropertyGet && member.result_vt == VT_EMPTY)
        fail("a property get must return a value");
    if (is_put && decl.params.empty())
        fail("a property put needs its value parameter");

    for (std::size_t i = 0; i < decl.params.size(); ++i) {
        const ParamDecl& written = decl.params[i];
        ParamInfo param;
        param.name = written.name;
        param.wide_name = utf8_to_utf16(written.name);
        const std::string what = "parameter " + written.name;
        const bool bool_default = written.default_value && written.default_value->vt == VT_BOOL;
        if (bound) {
            param.vt = resolve(decl.cxx_types[i], written.vt, bool_default, what);
        } else {
            // An unbound parameter has no C++ type to resolve against, so it must name a supported
            // type that is not 16-bit unresolved.
            if (!written.vt
                || storage_of(static_cast<VARTYPE>(written.vt & ~VT_BYREF)) == Storage::Unsupported
                || (written.vt & ~VT_BYREF) == binding::unresolved_16)
                fail(what + " needs a supported type");
            param.vt = written.vt;
        }
        param.optional = written.optional;
        // A VARIANT parameter keeps its default as written. Any other parameter converts the
        // default once, here, to its base type: a VT_I4 default of 1 for a VT_BOOL parameter
        // becomes VARIANT_TRUE. A default that cannot convert stops the table build.
        if (written.default_value) {
            const VARTYPE base = static_cast<VARTYPE>(param.vt & ~VT_BYREF);
            if (base == VT_VARIANT) {
                param.default_value = written.default_value;
            } else {
                VARIANT converted {};
                VariantInit(&converted);
                if (FAILED(VariantChangeType(&converted, written.default_value.get(), 0, base)))
                    fail("the default of " + what + " does not convert to its type");
                param.default_value = shared_variant(converted);
            }
        }
        // required counts every parameter not marked optional, wherever it stands in the list.
        if (!param.optional)
            ++member.required;
        member.params.push_back(std::move(param));
    }
    m_members.push_back(std::move(member));
}

void InterfaceTable::index()
{
    // Members sharing a dispatch id join one DispidEntry, with one slot per kind holding the
    // member's position. Only the first member seen for an id adds a name entry, folded or
    // exact-case according to that member.
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const MemberInfo& member = m_members[i];
        auto it = std::find_if(
            m_by_id.begin(), m_by_id.end(), [&](const DispidEntry& e) { return e.id == member.dispid; });
        if (it == m_by_id.end()) {
            m_by_id.push_back(DispidEntry { member.dispid });
            it = m_by_id.end() - 1;
            NameEntry name { member.exact_case ? member.wide_name : text::lower_ascii(member.wide_name),
                member.dispid, member.late_bound };
            (member.exact_case ? m_exact_names : m_names).push_back(std::move(name));
        } else {
            // The highest filled slot names an earlier member with this id. Names must match
            // ignoring ASCII case, so a get "Value" and a put "value" may share an id, while
            // "Value" and "Count" may not.
            const MemberInfo& first = m_members[static_cast<std::size_t>(
                std::max({ it->method, it->get, it->put, it->putref, it->variadic }))];
            if (text::lower_ascii(first.wide_name) != text::lower_ascii(member.wide_name))
                throw std::logic_error("Interface table " + m_name + ": dispatch id "
                    + std::to_string(member.dispid) + " is used by " + first.name + " and " + member.name);
        }
        int* slot = nullptr;
        switch (member.kind) {
        case MemberKind::Method:
            slot = &it->method;
            break;
        case MemberKind::PropertyGet:
            slot = &it->get;
            break;
        case MemberKind::PropertyPut:
            slot = &it->put;
            break;
        case MemberKind::PropertyPutRef:
            slot = &it->putref;
            break;
        case MemberKind::Variadic:
            slot = &it->variadic;
            break;
        }
        // A slot already at zero or above means a second member of the same kind under this id.
        if (*slot >= 0)
            throw std::logic_error(
                "Interface table " + m_name + ": member " + member.name + " is listed twice");
        *slot = static_cast<int>(i);
        // Get, put and putref count as one kind, so they may share an id with each other but not
        // with a method or variadic member. Example: get and put under one id give kinds 1; adding
        // a method gives 2 and throws.
        const int kinds
            = (it->method >= 0) + (it->get >= 0 || it->put >= 0 || it->putref >= 0) + (it->variadic >= 0);
        if (kinds > 1)
            throw std::logic_error("Interface table " + m_name + ": member " + member.name
                + " mixes a method, a property or a variadic member under one dispatch id");
    }
    // Sorting waits until after the loop because the loop finds entries by linear search and
    // writes into them through it.
    std::sort(m_by_id.begin(), m_by_id.end(),
        [](const DispidEntry& a, const DispidEntry& b) { return a.id < b.id; });
    // The ordering matches compare_folded, which find_name's binary search relies on. Each id adds
    // one name at most, so an equal pair below means two different ids.
    std::sort(m_names.begin(), m_names.end(),
        [](const NameEntry& a, const NameEntry& b) { return a.folded < b.folded; });
    for (std::size_t i = 1; i < m_names.size(); ++i)
        if (m_names[i].folded == m_names[i - 1].folded)
            throw std::logic_error("Interface table " + m_name + ": two dispatch ids share the name "
                + utf16_to_utf8(m_names[i].folded));
}

const InterfaceTable::DispidEntry* InterfaceTable::entry(DISPID id) const
{
    // Binary search over m_by_id, which index left sorted by id; an id that is not present gives
    // null.
    auto it = std::lower_bound(
        m_by_id.begin(), m_by_id.end(), id, [](const DispidEntry& e, DISPID value) { return e.id < value; });
    return it != m_by_id.end() && it->id == id ? &*it : nullptr;
}

DISPID InterfaceTable::find_name(const OLECHAR* name, bool include_late) const
{
    if (!name)
        return DISPID_UNKNOWN;
    std::size_t low = 0;
    std::size_t high = m_names.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = compare_folded(m_names[middle].folded, name);
        if (order == 0) {
            // Folded names are unique, so a late-bound match refused here cannot appear elsewhere
            // in m_names, and the search stops.
            if (m_names[middle].late && !include_late)
                break;
            return m_names[middle].id;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // Exact-case names are tried only after the folded search fails, and only when include_late is
    // set.
    if (include_late)
        for (const NameEntry& exact : m_exact_names)
            if (equal_exact(exact.folded, name))
                return exact.id;
    return DISPID_UNKNOWN;
}

int InterfaceTable::find_param(DISPID id, const OLECHAR* name) const
{
    const DispidEntry* found = entry(id);
    if (!found || !name)
        return -1;
    // The method row is searched first, then get, put and putref, and the first match wins. The
    // index returned is the position within that row's parameters; variadic rows keep none.
    for (int row : { found->method, found->get, found->put, found->putref }) {
        if (row < 0)
            continue;
        const auto& params = m_members[static_cast<std::size_t>(row)].params;
        for (std::size_t i = 0; i < params.size(); ++i)
            if (equal_folded(params[i].wide_name, name))
                return static_cast<int>(i);
    }
    return -1;
}

ITypeInfo* InterfaceTable::dispatch_type_info() const
{
    // call_once makes concurrent first callers share a single created type info. Each call adds a
    // reference that the caller owns.
    std::call_once(m_dispatch_once, [this] { m_dispatch_info = InterfaceTypeInfo::create(*this, false); });
    m_dispatch_info->AddRef();
    return m_dispatch_info;
}

ITypeInfo* InterfaceTable::vtable_type_info() const
{
    // Only dual interfaces have a vtable view; any other kind returns null and creates nothing.
    if (m_kind != InterfaceKind::Dual)
        return nullptr;
    std::call_once(m_vtable_once, [this] { m_vtable_info = InterfaceTypeInfo::create(*this, true); });
    m_vtable_info->AddRef();
    return m_vtable_info;
}

} // namespace tavlo::com
