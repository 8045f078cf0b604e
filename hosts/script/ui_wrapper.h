#pragma once
// The script objects of TavloUI. Each is a Proxy over a small target that
// carries the control's number and kind; every name the script reads or
// writes is looked up in UiMembers (ignoring case). A name that is not a
// member throws "Object doesn't support this property or method", as with
// automation objects, so a misspelt property never passes silently.

#include <duktape.h>

#include <cstdint>

namespace tavlo::script {

class UiWrapper {
public:
    // Pushes a new script object for the control `id` of that kind (ukGlobal
    // with id 0 for the TavloUI object itself).
    static void push(duk_context* ctx, std::int64_t id, unsigned kind);

    // The control number behind a script value, or -1 when it is not one of
    // these objects (0 for TavloUI itself).
    static std::int64_t id_of(duk_context* ctx, duk_idx_t index);
};

} // namespace tavlo::script
