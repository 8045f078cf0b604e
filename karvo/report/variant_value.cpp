#include "karvo/report/variant_value.h"

#include <cstdint>
#include <limits>
#include <string>

#include "karvo/datasets/host_value.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/variant.h"

namespace tavlo::karvo {

namespace {

report::Value plain_value(const VARIANT& v)
{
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
    case VT_I4:
    case VT_INT:
        return report::Value(static_cast<long long>(v.lVal));
    case VT_UI4:
    case VT_UINT:
        return report::Value(static_cast<long long>(v.ulVal));
    case VT_I8:
        return report::Value(static_cast<long long>(v.llVal));
    case VT_UI8:
        if (v.ullVal > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            return report::Value(static_cast<double>(v.ullVal));
        return report::Value(static_cast<long long>(v.ullVal));
    case VT_ERROR:
        return report::Value(static_cast<long long>(v.scode));
    case VT_R4:
        return report::Value(static_cast<double>(v.fltVal));
    case VT_R8:
        return report::Value(v.dblVal);
    case VT_CY:
        return report::Value::currency(v.cyVal.int64);
    case VT_DATE:
        return report::Value::date(v.date);
    case VT_DECIMAL:
        return report::Value(com::Variant(v).to_double());
    case VT_BSTR:
        return report::Value(com::bstr_to_utf8(v.bstrVal));
    default:
        throw com::ComError(DISP_E_TYPEMISMATCH,
            "A value of variant type " + std::to_string(v.vt) + " cannot be printed in a report");
    }
}

} // namespace

report::Value report_value_of(const VARIANT& value)
{
    if (value.vt & VT_BYREF)
        return plain_value(copy_of_host_value(value).value());
    return plain_value(value);
}

} // namespace tavlo::karvo
