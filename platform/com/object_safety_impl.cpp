/*
 * Keeps IObjectSafety options for each interface in a list that set_safety_options fills. The
 * getter reports these options and the setter changes them. In accept-any mode both calls succeed
 * and touch nothing.
 */
#include "platform/com/object_safety_impl.h"

namespace tavlo::com {

ObjectSafetyImpl::Options* ObjectSafetyImpl::find(REFIID riid)
{
    for (Options& options : m_options)
        if (options.iid == riid)
            return &options;
    return nullptr;
}

void ObjectSafetyImpl::set_safety_options(const IID& iid, DWORD supported, DWORD enabled)
{
    if (Options* existing = find(iid)) {
        existing->supported = supported;
        // Enabled is masked by supported, so no option is on unless it is supported.
        existing->enabled = enabled & supported;
        return;
    }
    m_options.push_back({ iid, supported, enabled & supported });
}

HRESULT ObjectSafetyImpl::GetInterfaceSafetyOptions(REFIID riid, DWORD* supported, DWORD* enabled)
{
    if (m_accept_any)
        return S_OK;
    if (!supported || !enabled)
        return E_POINTER;
    const Options* options = find(riid);
    if (!options) {
        *supported = 0;
        *enabled = 0;
        return E_NOINTERFACE;
    }
    *supported = options->supported;
    *enabled = options->enabled;
    return S_OK;
}

HRESULT ObjectSafetyImpl::SetInterfaceSafetyOptions(REFIID riid, DWORD mask, DWORD enabled)
{
    if (m_accept_any)
        return S_OK;
    Options* options = find(riid);
    if (!options)
        return E_NOINTERFACE;
    // A mask with any unsupported bit fails as a whole; for example, supported 0x1 with mask 0x3
    // gives E_FAIL.
    if (mask & ~options->supported)
        return E_FAIL;
    // Only bits in mask change: enabled 0x1, mask 0x2 and new value 0x2 give 0x3.
    options->enabled = (options->enabled & ~mask) | (enabled & mask);
    return S_OK;
}

} // namespace tavlo::com
