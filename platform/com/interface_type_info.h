#pragma once
// The type information of one interface table: the dispatch view
// (TKIND_DISPATCH, what IDispatch::GetTypeInfo hands out; for a dual
// interface its GetRefTypeOfImplType(-1) leads to the other view) or the
// function-table view of a dual interface (TKIND_INTERFACE, HRESULT results
// and [out, retval] parameters). Late-bound members are left out of both.

#include <deque>
#include <vector>

#include "platform/com/interface_table.h"
#include "platform/com/object.h"
#include "platform/com/type_info_defaults.h"

namespace tavlo::com {

class InterfaceTypeInfo final : public Object<TypeInfoDefaults> {
public:
    // A new type information, one reference owned by the caller.
    static ITypeInfo* create(const InterfaceTable& table, bool vtable_view);

    InterfaceTypeInfo(const InterfaceTable& table, bool vtable_view);

    HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attr) override;
    HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT STDMETHODCALLTYPE GetNames(MEMBERID id, BSTR* names, UINT max_names, UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(PVOID instance, MEMBERID id, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* excep, UINT* arg_err) override;
    HRESULT STDMETHODCALLTYPE GetDocumentation(
        MEMBERID id, BSTR* name, BSTR* doc, DWORD* help_context, BSTR* help_file) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;

private:
    ELEMDESC element(VARTYPE vt, USHORT flags, const ParamInfo* param);
    const MemberInfo* member_with_id(MEMBERID id) const;

    const InterfaceTable& m_table;
    bool m_vtable_view;
    TYPEATTR m_attr {};
    std::vector<const MemberInfo*> m_members;
    std::vector<FUNCDESC> m_funcs;
    std::vector<std::vector<ELEMDESC>> m_params;
    std::deque<TYPEDESC> m_pointees;
    std::deque<PARAMDESCEX> m_defaults;
};

} // namespace tavlo::com
