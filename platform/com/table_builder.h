#pragma once
// The functions a table is written with. A row names the dispatch id, the
// member's name and the C++ member it calls; parameter types come from the
// C++ signature, so a row only adds names, defaults and what C++ cannot say:
//
//     method<&ITavlo::GetValue>(0xdf, "GetValue", {arg("ARecordIndex"), arg("AItemIndex")}),
//     prop<&ITavlo::get_Visible, &ITavlo::put_Visible>(0xc9, "Visible", VT_BOOL),
//     prop_get<&ITavlo::get_Active>(0xd1, "Active", VT_BOOL),
//     method<&TReport::Extra>(400, "Extra").late(),
//     variadic<&TReport::AutoWidthByBand>(301, "AutoWidthByBand").case_sensitive(),
//
// A C++ member with one parameter more than the row names returns its last
// parameter as the result. Events have no C++ member and give every type:
//
//     event(0xcf, "OnKeyPress", {arg("Key", VT_I2 | VT_BYREF)}),

#include <initializer_list>
#include <string>

#include "platform/com/member_binding.h"
#include "platform/com/member_decl.h"
#include "platform/com/member_rows.h"
#include "platform/com/param_decl.h"

namespace tavlo::com {

namespace detail {

template <auto Fn>
MemberDecl bind(MemberKind kind, DISPID id, std::string name, std::initializer_list<ParamDecl> params)
{
    using Traits = binding::MemberTraits<decltype(Fn)>;
    MemberDecl decl;
    decl.dispid = id;
    decl.name = std::move(name);
    decl.kind = kind;
    decl.params.assign(params.begin(), params.end());
    decl.cxx_types = binding::param_types<typename Traits::Args>(std::make_index_sequence<Traits::arity> {});
    decl.thunk = &binding::call<Fn>;
    decl.slot = binding::vtable_slot(Fn);
    return decl;
}

} // namespace detail

template <auto Fn>
MemberDecl method(DISPID id, std::string name, std::initializer_list<ParamDecl> params = {})
{
    return detail::bind<Fn>(MemberKind::Method, id, std::move(name), params);
}

// vt: the property's type when the C++ type does not say it (VT_BOOL, VT_DATE).
template <auto Fn>
MemberDecl prop_get(DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamDecl> index = {})
{
    MemberDecl decl = detail::bind<Fn>(MemberKind::PropertyGet, id, std::move(name), index);
    decl.result_vt = vt;
    return decl;
}

template <auto Fn>
MemberDecl prop_put(DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamDecl> index = {})
{
    MemberDecl decl = detail::bind<Fn>(MemberKind::PropertyPut, id, std::move(name), index);
    decl.params.push_back(arg("Value", vt));
    return decl;
}

template <auto Fn>
MemberDecl prop_putref(
    DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamDecl> index = {})
{
    MemberDecl decl = detail::bind<Fn>(MemberKind::PropertyPutRef, id, std::move(name), index);
    decl.params.push_back(arg("Value", vt));
    return decl;
}

// A read-write property: its get row, then its put row.
template <auto Get, auto Put> MemberRows prop(DISPID id, const std::string& name, VARTYPE vt = 0)
{
    return MemberRows(prop_get<Get>(id, name, vt), prop_put<Put>(id, name, vt));
}

// A late-bound member that takes the raw dispatch arguments:
// HRESULT Class::Member(DISPPARAMS* params, VARIANT* result).
template <auto Fn> MemberDecl variadic(DISPID id, std::string name)
{
    MemberDecl decl;
    decl.dispid = id;
    decl.name = std::move(name);
    decl.kind = MemberKind::Variadic;
    decl.variadic = &binding::call_variadic<Fn>;
    decl.late_bound = true;
    return decl;
}

// A member of an event (source) interface: called on the host's sink, never
// bound to C++.
MemberDecl event(DISPID id, std::string name, std::initializer_list<ParamDecl> params = {});

} // namespace tavlo::com
