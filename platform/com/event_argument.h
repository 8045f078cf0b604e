#pragma once
// C++ values as event arguments: the VARIANT a sink receives. Nothing is
// copied or owned: a BSTR stays the caller's, a pointer passes the caller's
// variable by reference so that the sink's writes reach it.

#include <cstdint>

#include "platform/com/interfaces.h"
#include "platform/com/variant_bool.h"

namespace tavlo::com {

inline VARIANT event_argument(std::int32_t value)
{
    VARIANT v {};
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

inline VARIANT event_argument(std::int16_t value)
{
    VARIANT v {};
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

inline VARIANT event_argument(bool value)
{
    VARIANT v {};
    v.vt = VT_BOOL;
    v.boolVal = variant_bool(value);
    return v;
}

inline VARIANT event_argument(double value)
{
    VARIANT v {};
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

// Must be a real BSTR (sinks may ask its length).
inline VARIANT event_argument(BSTR value)
{
    VARIANT v {};
    v.vt = VT_BSTR;
    v.bstrVal = value;
    return v;
}

inline VARIANT event_argument(IDispatch* value)
{
    VARIANT v {};
    v.vt = VT_DISPATCH;
    v.pdispVal = value;
    return v;
}

inline VARIANT event_argument(const VARIANT& value)
{
    return value;
}

inline VARIANT event_argument(std::int32_t* value)
{
    VARIANT v {};
    v.vt = VT_BYREF | VT_I4;
    v.plVal = value;
    return v;
}

// A SHORT by reference; for a VARIANT_BOOL by reference pass a VARIANT.
inline VARIANT event_argument(std::int16_t* value)
{
    VARIANT v {};
    v.vt = VT_BYREF | VT_I2;
    v.piVal = value;
    return v;
}

inline VARIANT event_argument(double* value)
{
    VARIANT v {};
    v.vt = VT_BYREF | VT_R8;
    v.pdblVal = value;
    return v;
}

inline VARIANT event_argument(BSTR* value)
{
    VARIANT v {};
    v.vt = VT_BYREF | VT_BSTR;
    v.pbstrVal = value;
    return v;
}

inline VARIANT event_argument(VARIANT* value)
{
    VARIANT v {};
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = value;
    return v;
}

// A text literal is not a BSTR; allocate one.
VARIANT event_argument(const OLECHAR* value) = delete;

} // namespace tavlo::com
