#pragma once

#include "platform/com/class_entry.h"
#include "platform/com/object.h"

namespace tavlo::com {

class ServerModule;

// The class factory of one class of a server library. LockServer keeps the
// library from reporting that it can unload.
class ClassFactory final : public Object<IClassFactory> {
public:
    ClassFactory(ServerModule& module, const ClassEntry& entry);

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    ServerModule& m_module;
    const ClassEntry& m_entry;
};

} // namespace tavlo::com
