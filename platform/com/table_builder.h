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
#include "platform/com/member_rows.h"
#include "platform/com/member_spec.h"
#include "platform/com/param_spec.h"

namespace tavlo::com {

namespace detail {

template <auto Fn>
MemberSpec bind(MemberKind kind, DISPID id, std::string name, std::initializer_list<ParamSpec> params)
{
    using Traits = binding::MemberTraits<decltype(Fn)>;
    MemberSpec spec;
    spec.dispid = id;
    spec.name = std::move(name);
    spec.kind = kind;
    spec.params.assign(params.begin(), params.end());
    spec.cxx_types = binding::param_types<typename Traits::Args>(std::make_index_sequence<Traits::arity> {});
    spec.thunk = &binding::call<Fn>;
    spec.slot = binding::vtable_slot(Fn);
    return spec;
}

} // namespace detail

template <auto Fn>
MemberSpec method(DISPID id, std::string name, std::initializer_list<ParamSpec> params = {})
{
    return detail::bind<Fn>(MemberKind::Method, id, std::move(name), params);
}

// vt: the property's type when the C++ type does not say it (VT_BOOL, VT_DATE).
template <auto Fn>
MemberSpec prop_get(DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamSpec> index = {})
{
    MemberSpec spec = detail::bind<Fn>(MemberKind::PropertyGet, id, std::move(name), index);
    spec.result_vt = vt;
    return spec;
}

template <auto Fn>
MemberSpec prop_put(DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamSpec> index = {})
{
    MemberSpec spec = detail::bind<Fn>(MemberKind::PropertyPut, id, std::move(name), index);
    spec.params.push_back(arg("Value", vt));
    return spec;
}

template <auto Fn>
MemberSpec prop_putref(
    DISPID id, std::string name, VARTYPE vt = 0, std::initializer_list<ParamSpec> index = {})
{
    MemberSpec spec = detail::bind<Fn>(MemberKind::PropertyPutRef, id, std::move(name), index);
    spec.params.push_back(arg("Value", vt));
    return spec;
}

// A read-write property: its get row, then its put row.
template <auto Get, auto Put> MemberRows prop(DISPID id, const std::string& name, VARTYPE vt = 0)
{
    return MemberRows(prop_get<Get>(id, name, vt), prop_put<Put>(id, name, vt));
}

// A late-bound member that takes the raw dispatch arguments:
// HRESULT Class::Member(DISPPARAMS* params, VARIANT* result).
template <auto Fn> MemberSpec variadic(DISPID id, std::string name)
{
    MemberSpec spec;
    spec.dispid = id;
    spec.name = std::move(name);
    spec.kind = MemberKind::Variadic;
    spec.variadic = &binding::call_variadic<Fn>;
    spec.late_bound = true;
    return spec;
}

// A member of an event (source) interface: called on the host's sink, never
// bound to C++.
MemberSpec event(DISPID id, std::string name, std::initializer_list<ParamSpec> params = {});

} // namespace tavlo::com
