#pragma once
// The bridge wrapper: an automation object over a native object of ours.
// Late-bound callers read and write the object's published properties,
// reach the components it owns ("comp_" + name) and call the invoker's
// methods; IrwNativeObject hands out the object itself (the grid for the
// report library). Names get dispatch ids 0xFF0000 + their position in the
// wrapper's own list; an object that is an IDispatch itself answers its own
// names and ids first.
//
// Made only through dispatch_for_object (object_bridge.h), one per live
// object. The wrapped object is borrowed unless the wrapper owns it (objects
// made by "get" without an owner). When the object dies first (a component's
// destruction notice, or bridged_object_destroying for other objects), the
// wrapper forgets it: properties read null and methods answer E_NOTIMPL.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/component.h"
#include "platform/com/object.h"
#include "platform/com/rw_dispatch_options.h"
#include "platform/com/rw_native_object.h"
#include "platform/com/variant.h"

namespace tavlo::gerlo {

class TrwInvoke;

class TrwVCL2Dispatch final : public com::Object<IDispatch, IrwNativeObject, IrwDispatchOptions>,
                              public base::Component {
public:
    static constexpr DISPID first_id = 0xFF0000;

    // A new wrapper with no references, registered for `object`.
    static TrwVCL2Dispatch* create(base::Persistent& object);

    std::string_view class_name() const override;

    // Null once the object has been destroyed.
    base::Persistent* object() const { return m_object; }
    bool owns_object() const { return m_owned != nullptr; }
    // The wrapper frees the object when it dies.
    void take_object(std::unique_ptr<base::Persistent> object);
    base::Persistent* invoker_context() const { return m_invoker_context; }
    void set_invoker_context(base::Persistent* context) { m_invoker_context = context; }
    bool properties_hidden() const { return m_properties_hidden; }
    void set_properties_hidden(bool hidden) { m_properties_hidden = hidden; }
    // Lower-case names; name i has the dispatch id first_id + i.
    const std::vector<std::string>& names() const { return m_names; }
    // Made on first need; null when the object is gone or no invoker class
    // serves it.
    TrwInvoke* invoker();

    // The wrapped object is being destroyed.
    void object_destroyed();

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* excep, UINT* arg_err) override;
    // IrwNativeObject
    void* STDMETHODCALLTYPE GetNativeObject() override;
    // IrwDispatchOptions
    BOOL STDMETHODCALLTYPE GetPropertiesHidden() override;
    void STDMETHODCALLTYPE SetPropertiesHidden(BOOL hidden) override;

protected:
    void notification(base::Component& component, base::Operation operation) override;

private:
    explicit TrwVCL2Dispatch(base::Persistent& object);
    ~TrwVCL2Dispatch() override;

    IDispatch* own_dispatch() const;
    // The position of a name in the list, added when the object can serve
    // it; -1 when it cannot.
    int resolve(const std::string& name);
    bool is_published(const std::string& name) const;
    base::Component* owned_component(const std::string& name) const;
    // A name that reads as a property rather than a method.
    bool reads_as_property(const std::string& name);
    com::Variant read(const std::string& name);
    void write(const std::string& name, const VARIANT& value);
    HRESULT call(const std::string& name, const DISPPARAMS& params, VARIANT* result);

    base::Persistent* m_object;
    std::unique_ptr<base::Persistent> m_owned;
    std::vector<std::string> m_names;
    std::unique_ptr<TrwInvoke> m_invoker;
    base::Persistent* m_invoker_context = nullptr;
    bool m_properties_hidden = false;
};

} // namespace tavlo::gerlo
