/*
 * Creates objects for one class entry of a server module and forwards LockServer to the module's
 * lock count. Aggregation requests and entries without a create function fail with error
 * information named after the class's ProgID.
 */
#include "platform/com/class_factory.h"

#include "platform/com/guard.h"
#include "platform/com/server_module.h"

namespace tavlo::com {

ClassFactory::ClassFactory(ServerModule& module, const ClassEntry& entry)
    : m_module(module)
    , m_entry(entry)
{ }

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Built before the checks so either error can name the class.
    const std::string source = m_module.prog_id(m_entry);
    if (outer)
        return set_error(CLASS_E_NOAGGREGATION, source, "Class " + source + " cannot be aggregated");
    if (!m_entry.create)
        return set_error(CLASS_E_CLASSNOTAVAILABLE, source, "Class " + source + " cannot be created");
    return m_entry.create(riid, object);
}

HRESULT ClassFactory::LockServer(BOOL lock)
{
    if (lock)
        m_module.lock();
    else
        m_module.unlock();
    return S_OK;
}

} // namespace tavlo::com
