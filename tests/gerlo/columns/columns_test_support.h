#pragma once
// What the column object tests share: a control with one column of each
// type, late-bound calls as a script host makes them, and the error
// information a failing member leaves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gerlo/control/tavlo_impl.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "tests/support/error_text.h"

namespace tavlo::grid {
class BandedTableView;
}

namespace tavlo::test {

using com::ComPtr;
using com::Variant;

struct Released {
    void operator()(gerlo::TavloImpl* object) const { object->Release(); }
};
using TavloPtr = std::unique_ptr<gerlo::TavloImpl, Released>;

// The column types of the control made by make_control, one column each,
// in this order (item indexes 0 to 6).
inline const std::vector<std::u16string> column_types { u"Text", u"Currency", u"Check", u"Radio", u"Date",
    u"Mask", u"Hyperlink" };

// A control with the columns of column_types and two records.
TavloPtr make_control();
grid::BandedTableView& view_of(gerlo::TavloImpl& control);

// Late-bound, as a script host calls: the name looked up ignoring case,
// arguments in the caller's order.
HRESULT invoke(IDispatch* object, std::u16string_view name, WORD flags, std::vector<Variant> args,
    Variant* result = nullptr);
Variant get(IDispatch* object, std::u16string_view name);
HRESULT put(IDispatch* object, std::u16string_view name, const Variant& value);
Variant call(IDispatch* object, std::u16string_view name, std::vector<Variant> args = {});

// GetColumn(item) of the control, late-bound.
ComPtr<IDispatch> column_of(IDispatch* control, int item);
// GetProperties() of a column object, late-bound.
ComPtr<IDispatch> properties_of(IDispatch* column);

// One member of a dual interface reached by its slot: a read giving the
// result as a variant, and a write taking the value from one (either may be
// missing). The object passed is the interface's IDispatch.
struct SlotMember {
    std::u16string name;
    std::function<HRESULT(IDispatch*, Variant&)> read;
    std::function<HRESULT(IDispatch*, const Variant&)> write;
    Variant written;
};

Variant variant_of(LONG value);
Variant variant_of(ULONG value);
Variant variant_of(VARIANT_BOOL value);
Variant variant_of(BSTR value); // takes the string over
Variant variant_of(CY value);
Variant variant_of(IDispatch* value); // takes the reference over

// A value of a member's C++ type from a variant, alive while it is held.
template <class T> struct SlotArgument {
    explicit SlotArgument(const Variant& value);
    T get() const;
    Variant converted;
};

template <class I, class T>
SlotMember slot_property(const char16_t* name, HRESULT (STDMETHODCALLTYPE I::*getter)(T*),
    HRESULT (STDMETHODCALLTYPE I::*setter)(T), Variant written)
{
    return SlotMember { name,
        [getter](IDispatch* object, Variant& result) {
            T value {};
            const HRESULT hr = (static_cast<I*>(object)->*getter)(&value);
            result = variant_of(value);
            return hr;
        },
        [setter](IDispatch* object, const Variant& value) {
            const SlotArgument<T> argument(value);
            return (static_cast<I*>(object)->*setter)(argument.get());
        },
        std::move(written) };
}

// A read-only property or a method without arguments that returns T.
template <class I, class T>
SlotMember slot_read(const char16_t* name, HRESULT (STDMETHODCALLTYPE I::*getter)(T*))
{
    return SlotMember { name,
        [getter](IDispatch* object, Variant& result) {
            T value {};
            const HRESULT hr = (static_cast<I*>(object)->*getter)(&value);
            result = variant_of(value);
            return hr;
        },
        nullptr, Variant() };
}

// Two objects made alike: each member is written by slot on the first and
// by Invoke on the second, then read both ways; results and values must
// agree. Members go in table order.
void expect_slots_match_late_binding(
    IDispatch* by_slot, IDispatch* late_bound, const std::vector<SlotMember>& members);

} // namespace tavlo::test
