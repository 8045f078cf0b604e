/*
 * Copies a host's variant through any reference so it outlives the call; failures become
 * com::ComError.
 */
#include "karvo/datasets/host_value.h"

#include "platform/com/api.h"
#include "platform/com/com_error.h"

namespace tavlo::karvo {

com::Variant copy_of_host_value(const VARIANT& value)
{
    com::Variant copy;
    const HRESULT hr = VariantCopyInd(copy.put(), &value);
    if (FAILED(hr))
        throw com::ComError(hr, "The value cannot be stored");
    return copy;
}

} // namespace tavlo::karvo
