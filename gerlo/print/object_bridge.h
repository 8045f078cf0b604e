#pragma once
// Handing native objects to late-bound callers (the control's GridObject,
// the print job's SetGrid call) through their bridge wrappers.

#include "platform/base/persistent.h"
#include "platform/com/com_ptr.h"

namespace tavlo::gerlo {

// The wrapper's dispatch interface for an object, with one reference for the
// caller: the object's live wrapper when it has one, otherwise a new one.
// Null for a null object.
com::ComPtr<IDispatch> dispatch_for_object(base::Persistent* object);

// A component tells its wrapper by itself when it dies; any other bridged
// object (the grid control) must be reported by whoever destroys it, before
// it goes, so that a wrapper a host still holds never reaches a dead object.
void bridged_object_destroying(base::Persistent& object);

} // namespace tavlo::gerlo
