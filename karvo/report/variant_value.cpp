/*
 * Turns a host VARIANT into a report::Value. report_value_of starts plain_value at depth 0 with
 * objects allowed. plain_value reads through by-reference values, hands arrays to array_value and
 * maps each scalar type to a value kind. array_value recurses into every element one level deeper.
 * Automation objects become HostObject sources that run a DISPID_VALUE property get each time they
 * print, and they convert that result with objects turned off.
 */
#include "karvo/report/variant_value.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "karvo/datasets/host_value.h"
#include "platform/com/api.h"
#include "platform/com/array_elements.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

namespace tavlo::karvo {

namespace {

// Deeper arrays are no data anyone prints; the limit keeps a hostile value
// from exhausting the stack.
constexpr int max_depth = 32;

// Declared ahead because array_value and HostObject call it before its definition, which makes the
// recursion mutual.
report::Value plain_value(const VARIANT& v, int depth, bool objects);

// A host's object, asked for its default value each time it prints.
class HostObject final : public report::ValueSource {
public:
    explicit HostObject(com::ComPtr<IDispatch> object)
        : m_object(std::move(object))
    { }

    // Runs on every print, not once. A failing Invoke gives an empty value rather than an error.
    report::Value value() const override
    {
        // A property get of DISPID_VALUE takes no arguments, so all four fields are empty.
        DISPPARAMS no_arguments { nullptr, nullptr, 0, 0 };
        com::Variant result;
        if (FAILED(m_object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                &no_arguments, result.put(), nullptr, nullptr)))
            return {};
        // A conversion that throws, such as one for an unsupported variant type, is swallowed, so
        // value() never lets the error escape.
        try {
            // An object's value that is an object again prints as nothing.
            return plain_value(result.value(), 0, false);
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    com::ComPtr<IDispatch> m_object;
};

// Gives an empty value for a null pointer or for an object without IDispatch. The reference that
// QueryInterface adds is handed to the ComPtr through adopt.
report::Value object_value(IUnknown* unknown)
{
    if (!unknown)
        return {};
    IDispatch* dispatch = nullptr;
    if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
        return {};
    return report::Value::object(std::make_shared<HostObject>(com::ComPtr<IDispatch>::adopt(dispatch)));
}

report::Value array_value(const VARIANT& v, int depth, bool objects)
{
    // The top array runs at depth 0 and each nested array one deeper. So 32 levels of nested
    // arrays convert, and the 33rd, reached at depth 32, throws.
    if (depth >= max_depth)
        throw com::ComError(DISP_E_TYPEMISMATCH, "An array nested this deeply cannot be printed in a report");
    std::vector<report::Value> elements;
    // Elements come in the order for_each_array_element visits them. One element that throws
    // aborts the whole array.
    com::for_each_array_element(v.parray,
        [&](const VARIANT& element) { elements.push_back(plain_value(element, depth + 1, objects)); });
    return report::Value::array(std::move(elements));
}

report::Value plain_value(const VARIANT& v, int depth, bool objects)
{
    // Converted through copy_of_host_value at the same depth, so a reference does not count as a
    // nesting level.
    if (v.vt & VT_BYREF)
        return plain_value(copy_of_host_value(v).value(), depth, objects);
    // Tested before the switch because VT_ARRAY is a flag combined with the element type
    // (VT_ARRAY|VT_I4), and such a value would match no case below.
    if (v.vt & VT_ARRAY)
        return array_value(v, depth, objects);
    switch (v.vt) {
    case VT_EMPTY:
        return {};
    case VT_NULL:
        return report::Value::null();
    case VT_BOOL:
        return report::Value(v.boolVal != VARIANT_FALSE);
    case VT_I1:
        return report::Value(static_cast<int>(v.cVal));
    case VT_UI1:
        return report::Value(static_cast<int>(v.bVal));
    case VT_I2:
        return report::Value(static_cast<int>(v.iVal));
    case VT_UI2:
        return report::Value(static_cast<int>(v.uiVal));
    // VT_INT and VT_UINT are read through the same 32-bit fields as VT_I4 and VT_UI4.
    case VT_I4:
    case VT_INT:
        return report::Value(static_cast<long long>(v.lVal));
    case VT_UI4:
    case VT_UINT:
        return report::Value(static_cast<long long>(v.ulVal));
    case VT_I8:
        return report::Value(static_cast<long long>(v.llVal));
    case VT_UI8:
        // Values above the long long maximum would wrap when cast, so they become double instead.
        // For example, 2^63 turns into about 9.223372e18, and low digits may be lost.
        if (v.ullVal > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            return report::Value(static_cast<double>(v.ullVal));
        return report::Value(static_cast<long long>(v.ullVal));
    case VT_ERROR:
        // An SCODE prints as its numeric code.
        return report::Value(static_cast<long long>(v.scode));
    case VT_R4:
        return report::Value(static_cast<double>(v.fltVal));
    case VT_R8:
        return report::Value(v.dblVal);
    case VT_CY:
        // Keeps the raw OLE CY count, which is scaled by 10,000; 12.5 arrives as 125000.
        return report::Value::currency(v.cyVal.int64);
    case VT_DATE:
        return report::Value::date(v.date);
    case VT_DECIMAL:
        // DECIMAL has no report kind of its own. It goes through com::Variant's double conversion
        // and may lose digits beyond double precision.
        return report::Value(com::Variant(v).to_double());
    case VT_BSTR:
        return report::Value(com::bstr_to_utf8(v.bstrVal));
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // With objects off, an object becomes empty instead of a new HostObject.
        return objects ? object_value(v.punkVal) : report::Value();
    default:
        // Any other type, such as VT_RECORD or a bare VT_VARIANT, throws, and the message gives
        // the numeric type.
        throw com::ComError(DISP_E_TYPEMISMATCH,
            "A value of variant type " + std::to_string(v.vt) + " cannot be printed in a report");
    }
}

} // namespace

report::Value report_value_of(const VARIANT& value)
{
    return plain_value(value, 0, true);
}

} // namespace tavlo::karvo
