#pragma once
// `new ActiveXObject(progid)` and the script objects that stand for
// automation objects. Such an object is a Proxy: every name the script uses
// reaches the object's IDispatch (GetIDsOfNames once per name, then Invoke).
// The type information decides what `obj.Name` gives: a method or an indexed
// property gives a function, a property its value. A name the type
// information does not list (late binding only) gives a function when the
// script's source calls it (`obj.Name(...)`, see CallSites); otherwise it is
// read as a property, and becomes a function if that read fails as a call
// would (wrong parameter count, argument not optional, member not found).

#include <duktape.h>

#include <string>

#include "platform/com/com.h"
#include "platform/com/com_ptr.h"

namespace tavlo::script {

class ActiveXObject {
public:
    // Installs the ActiveXObject constructor and the value conversions.
    static void install(duk_context* ctx);

    // Pushes a script object for the automation object; the host keeps the
    // reference until the script object is collected or the host ends.
    static void push(duk_context* ctx, com::ComPtr<IDispatch> object);

    // The automation object behind a script value, or null when the value is
    // not one (no reference is added).
    static IDispatch* dispatch_of(duk_context* ctx, duk_idx_t index);

    // Creates an object by programmatic identifier (engine text); throws
    // AutomationError with a clear message when that fails.
    static com::ComPtr<IDispatch> create(const std::string& progid);
};

} // namespace tavlo::script
