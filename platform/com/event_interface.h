#pragma once
// The client's side of an object's events: which interface to connect to and
// what its members are called. A script host connecting handlers by name
// (WScript.ConnectObject) asks the object for its class information
// (IProvideClassInfo), takes the class's default source interface and reads
// the event names from its type information.

#include <string>
#include <unordered_map>

#include "platform/com/interfaces.h"

namespace tavlo::com {

struct EventInterface {
    IID iid {};
    // Event names by dispatch id.
    std::unordered_map<DISPID, std::u16string> names;
};

// Throws ComError with the failing status code and the reason ("it has no
// default event interface", ...) when the object cannot say.
EventInterface default_event_interface(IDispatch* object);

} // namespace tavlo::com
