/*
 * Implements the shared helpers of the column tests. make_control builds a control with one column
 * per entry of column_types and two records. invoke, get, put and call drive any IDispatch by
 * name, the way a script host does, and column_of and properties_of turn late-bound results into
 * owned interface pointers. variant_of and SlotArgument convert between a member's C++ type and a
 * variant, so the slot_property lambdas can call dual-interface members directly.
 * expect_slots_match_late_binding then runs each SlotMember both ways and compares HRESULTs, error
 * texts and shown values.
 */
#include "tests/gerlo/columns/columns_test_support.h"

#include <type_traits>

#include "platform/com/bstr.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/form.h"

namespace tavlo::test {

TavloPtr make_control()
{
    TavloPtr control(com::make_object<gerlo::TavloImpl>());
    // Each column's caption is its type name followed by " column".
    for (const std::u16string& type : column_types)
        call(control.get(), u"AddColumnHeader", { Variant(type), Variant(type + u" column") });
    call(control.get(), u"AddRecords",
        { Variant(u"abc\u00011234.5\u00011\u0001\u00012024-01-15\u000112-34\u0001http://a\u0002"
                  u"x\u0001-7\u00010\u0001\u00012024-02-01\u000156-78\u0001http://b") });
    return control;
}

grid::BandedTableView& view_of(gerlo::TavloImpl& control)
{
    // The grid is looked up by its component name in the native form; a missing grid or a grid
    // without a view throws instead of giving a null reference.
    auto* grid = dynamic_cast<grid::GridControl*>(control.native_form()->find("FGrid"));
    if (!grid || !grid->view())
        throw std::logic_error("the control has no grid view");
    return *grid->view();
}

HRESULT invoke(
    IDispatch* object, std::u16string_view name, WORD flags, std::vector<Variant> args, Variant* result)
{
    // GetIDsOfNames takes non-const names, so the view is copied into a string whose buffer lives
    // through the call.
    std::u16string text(name);
    LPOLESTR names[] = { text.data() };
    DISPID id = DISPID_UNKNOWN;
    // A failed lookup, such as an unknown name, is returned as it is, and Invoke is then never
    // called.
    if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id); FAILED(hr))
        return hr;
    // DISPPARAMS lists arguments last-first, so {a, b} goes out as rgvarg {b, a}. The VARIANTs are
    // plain struct copies that borrow from args, which stays alive until Invoke returns.
    std::vector<VARIANT> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it)
        reversed.push_back(it->value());
    // A property put must name its single argument DISPID_PROPERTYPUT; all other calls pass no
    // named arguments.
    DISPID named_put = DISPID_PROPERTYPUT;
    // Only flags equal to exactly DISPATCH_PROPERTYPUT count as a put; any other flags go without
    // the named argument.
    const bool putting = flags == DISPATCH_PROPERTYPUT;
    DISPPARAMS params { reversed.data(), putting ? &named_put : nullptr, static_cast<UINT>(reversed.size()),
        putting ? 1u : 0u };
    // When no result is wanted, a null pointer is passed so the object drops its return value.
    return object->Invoke(
        id, IID_NULL, 0, flags, &params, result ? result->put() : nullptr, nullptr, nullptr);
}

Variant get(IDispatch* object, std::u16string_view name)
{
    Variant result;
    // A failure is reported with the error description but does not stop the test; the variant is
    // returned either way.
    EXPECT_EQ(invoke(object, name, DISPATCH_PROPERTYGET, {}, &result), S_OK)
        << Variant(name).to_utf8() << ": " << error_description();
    return result;
}

HRESULT put(IDispatch* object, std::u16string_view name, const Variant& value)
{
    return invoke(object, name, DISPATCH_PROPERTYPUT, { value });
}

Variant call(IDispatch* object, std::u16string_view name, std::vector<Variant> args)
{
    Variant result;
    // METHOD and PROPERTYGET are both set, so the same helper reaches methods and parameterless
    // properties.
    EXPECT_EQ(invoke(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(args), &result), S_OK)
        << Variant(name).to_utf8() << ": " << error_description();
    return result;
}

namespace {

ComPtr<IDispatch> dispatch_of(const Variant& value)
{
    ComPtr<IDispatch> object;
    // Anything but a non-null dispatch pointer gives an empty pointer. The AddRef before adopting
    // gives the result its own reference, and the variant keeps its own.
    if (value.type() == VT_DISPATCH && value.value().pdispVal) {
        value.value().pdispVal->AddRef();
        object = ComPtr<IDispatch>::adopt(value.value().pdispVal);
    }
    return object;
}

} // namespace

ComPtr<IDispatch> column_of(IDispatch* control, int item)
{
    return dispatch_of(call(control, u"GetColumn", { Variant(item) }));
}

ComPtr<IDispatch> properties_of(IDispatch* column)
{
    return dispatch_of(call(column, u"GetProperties"));
}

Variant variant_of(LONG value)
{
    return Variant(value);
}

Variant variant_of(ULONG value)
{
    return Variant(value);
}

Variant variant_of(VARIANT_BOOL value)
{
    // Filled by hand so the variant is typed VT_BOOL and holds the value exactly as given.
    VARIANT v {};
    v.vt = VT_BOOL;
    v.boolVal = value;
    return Variant(v);
}

Variant variant_of(BSTR value)
{
    // owned takes over the string the getter returned before the variant is built from it.
    const com::Bstr owned = com::Bstr::adopt(value);
    return Variant(owned);
}

Variant variant_of(CY value)
{
    // Filled by hand so the currency keeps its VT_CY type.
    VARIANT v {};
    v.vt = VT_CY;
    v.cyVal = value;
    return Variant(v);
}

Variant variant_of(IDispatch* value)
{
    Variant result(value);
    // The getter's reference is released once the variant holds the pointer; a null pointer is
    // passed through without a release.
    if (value)
        value->Release();
    return result;
}

template <class T> SlotArgument<T>::SlotArgument(const Variant& value)
{
    // The variant is converted to the member's own type and kept in converted, so a BSTR handed
    // out by get stays valid while this object lives. Any T not listed is treated as CY.
    if constexpr (std::is_same_v<T, LONG>)
        converted = value.changed_to(VT_I4);
    else if constexpr (std::is_same_v<T, ULONG>)
        converted = value.changed_to(VT_UI4);
    else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
        converted = value.changed_to(VT_BOOL);
    else if constexpr (std::is_same_v<T, BSTR>)
        converted = value.changed_to(VT_BSTR);
    else
        converted = value.changed_to(VT_CY);
}

template <class T> T SlotArgument<T>::get() const
{
    const VARIANT& v = converted.value();
    if constexpr (std::is_same_v<T, LONG>)
        return v.lVal;
    else if constexpr (std::is_same_v<T, ULONG>)
        return v.ulVal;
    else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
        return v.boolVal;
    else if constexpr (std::is_same_v<T, BSTR>)
        return v.bstrVal;
    else
        return v.cyVal;
}

// These are explicit instantiations for the five types variant_of covers, because the member
// definitions live in this file rather than in the header.
template struct SlotArgument<LONG>;
template struct SlotArgument<ULONG>;
template struct SlotArgument<VARIANT_BOOL>;
template struct SlotArgument<BSTR>;
template struct SlotArgument<CY>;

namespace {

// Values compared by type and text; objects by whether there is one.
std::string shown(const Variant& value)
{
    if (value.type() == VT_DISPATCH)
        return value.value().pdispVal ? "an object" : "no object";
    // A bool is shown as its number, so true compares as -1 and false as 0.
    if (value.type() == VT_BOOL)
        return std::to_string(value.value().boolVal);
    return value.to_utf8();
}

} // namespace

void expect_slots_match_late_binding(
    IDispatch* by_slot, IDispatch* late_bound, const std::vector<SlotMember>& members)
{
    for (const SlotMember& member : members) {
        const std::string name = Variant(member.name).to_utf8();
        // The write comes first so that the read below checks the written value. The slot's error
        // text is captured before put, because put replaces it.
        if (member.write) {
            const HRESULT slot_hr = member.write(by_slot, member.written);
            const std::string slot_error = error_description();
            const HRESULT late_hr = put(late_bound, member.name, member.written);
            EXPECT_EQ(slot_hr, late_hr) << name << " write";
            // error_description() now holds what the late-bound put left behind, and it is
            // compared with the text the slot write left.
            EXPECT_EQ(slot_error, error_description()) << name << " write";
        }
        if (member.read) {
            Variant slot_value;
            const HRESULT slot_hr = member.read(by_slot, slot_value);
            Variant late_value;
            // The read uses METHOD | PROPERTYGET, as call does, so methods such as GetProperties
            // are read here too.
            const HRESULT late_hr
                = invoke(late_bound, member.name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &late_value);
            // Reads must succeed by slot, while writes may fail as long as both paths fail alike.
            EXPECT_EQ(slot_hr, S_OK) << name << " read: " << error_description();
            EXPECT_EQ(slot_hr, late_hr) << name << " read";
            EXPECT_EQ(slot_value.type(), late_value.type()) << name << " read";
            EXPECT_EQ(shown(slot_value), shown(late_value)) << name << " read";
        }
    }
}

} // namespace tavlo::test
