/*
 * Finds or makes the bridge wrapper of a native object, and forwards an object's death to its live
 * wrapper.
 */
#include "gerlo/print/object_bridge.h"

#include "gerlo/print/trw_vcl2_dispatch.h"
#include "gerlo/print/wrapper_registry.h"

namespace tavlo::gerlo {

com::ComPtr<IDispatch> dispatch_for_object(base::Persistent* object)
{
    if (object == nullptr)
        return nullptr;
    TrwVCL2Dispatch* wrapper = WrapperRegistry::instance().find(*object);
    if (wrapper == nullptr)
        wrapper = TrwVCL2Dispatch::create(*object);
    // The wrapper is handed out as its IDispatch base.
    return com::ComPtr<IDispatch>(static_cast<IDispatch*>(wrapper));
}

void bridged_object_destroying(base::Persistent& object)
{
    if (TrwVCL2Dispatch* wrapper = WrapperRegistry::instance().find(object))
        wrapper->object_destroyed();
}

} // namespace tavlo::gerlo
