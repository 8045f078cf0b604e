#pragma once
// IDispatch served from an interface table. DispatchImpl calls these; so does
// the type information's Invoke and GetIDsOfNames (without the late-bound
// members).

#include "platform/com/interface_table.h"

namespace tavlo::com {

// Invoke: finds the row for id and flags (method and property get may come
// together), maps positional (reverse order) and named arguments to
// parameters, fills in defaults for missing optional ones, coerces arguments
// to their declared types, passes by-reference arguments so that the member's
// writes reach the caller, calls the member and returns its result. A member
// that fails with error information gives DISP_E_EXCEPTION and fills excep
// when the caller passed one; otherwise its own HRESULT comes back and the
// error information stays for GetErrorInfo. No heap allocation unless an
// argument needs converting.
HRESULT invoke_member(const InterfaceTable& table, IDispatch* self, DISPID id, REFIID riid, WORD flags,
    DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* arg_err, bool include_late = true);

// GetIDsOfNames: names[0] is a member (ASCII case ignored), the rest are its
// parameter names. Unknown names get DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
HRESULT ids_of_names(const InterfaceTable& table, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids,
    bool include_late = true);

// When hr failed and the thread has error information, moves it into excep
// (source, description, help, scode = hr) and returns DISP_E_EXCEPTION;
// otherwise returns hr. Does nothing when excep is null.
HRESULT exception_from_error_info(HRESULT hr, EXCEPINFO* excep);

} // namespace tavlo::com
