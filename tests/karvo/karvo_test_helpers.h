#pragma once
// Shared by the report library's tests: calling members the way a host does
// and reading what they left behind.

#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com.h"
#include "platform/com/variant.h"
#include "tests/support/error_text.h"

namespace tavlo::karvo::test {

using tavlo::test::error_description;

// A late-bound call by name, arguments in the order written. Returns the
// member's own HRESULT, its error information kept; `result` receives the
// result.
HRESULT call(IDispatch& object, const char16_t* name, const std::vector<com::Variant>& arguments,
    com::Variant* result = nullptr, WORD flags = DISPATCH_METHOD);

} // namespace tavlo::karvo::test
