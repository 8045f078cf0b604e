#pragma once
// The invoker of a bridge wrapper: the methods a late-bound caller may call
// on a wrapped object besides its published properties. TrwInvoke knows
// "self", "get"/"getinstance" and "script"/"classtype"; a derived invoker
// adds its own methods in register_methods() and is registered for a class
// of objects in the InvokerRegistry.
//
// The invoker lives inside its wrapper: references to its IrwNativeObject
// ("self") are references to the wrapper, so a caller holding it keeps the
// wrapper, and with it the invoker, alive.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/com/rw_native_object.h"
#include "platform/com/variant.h"

namespace tavlo::gerlo {

class TrwVCL2Dispatch;

class TrwInvoke : public base::Persistent, public IrwNativeObject {
public:
    using Arguments = std::vector<com::Variant>;
    using Method = std::function<com::Variant(TrwInvoke& invoker, const Arguments& arguments)>;

    // `object` is the wrapper's object, borrowed; `wrapper` owns this invoker.
    TrwInvoke(base::Persistent& object, TrwVCL2Dispatch& wrapper);
    ~TrwInvoke() override;
    TrwInvoke(const TrwInvoke&) = delete;
    TrwInvoke& operator=(const TrwInvoke&) = delete;

    std::string_view class_name() const override;

    // Null once the object has been destroyed.
    base::Persistent* object() const { return m_object; }
    // An object the caller handed over ("script"); borrowed and never used
    // here, only passed on to the wrappers "get" makes.
    base::Persistent* context() const { return m_context; }
    void set_context(base::Persistent* context) { m_context = context; }
    TrwVCL2Dispatch& wrapper() const { return m_wrapper; }

    // Names are matched trimmed and ignoring case.
    bool has_method(std::string_view name);
    // A method, or a published property of the invoker's own class.
    bool knows(std::string_view name);
    // Runs a method; false when there is none of that name.
    bool call(std::string_view name, const Arguments& arguments, com::Variant& result);
    // A published property of the invoker's own class; false when there is
    // none of that name. Derived invokers may serve further names.
    virtual bool get_property(std::string_view name, com::Variant& result);
    virtual bool set_property(std::string_view name, const VARIANT& value);

    // The wrapped object is gone: forget it and the context.
    void object_destroyed();

    // IUnknown, counted on the wrapper.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IrwNativeObject: the wrapped object.
    void* STDMETHODCALLTYPE GetNativeObject() override;

protected:
    // Adds the invoker's methods (add_method); derived classes call the base
    // version first. Runs once, at the first lookup.
    virtual void register_methods();
    void add_method(std::string_view name, Method method);

private:
    const Method* find_method(std::string_view name);

    com::Variant self();
    com::Variant get_instance(const Arguments& arguments);
    void take_context(const Arguments& arguments);

    base::Persistent* m_object;
    base::Persistent* m_context = nullptr;
    TrwVCL2Dispatch& m_wrapper;
    // Sorted by lower-case name.
    std::vector<std::pair<std::string, Method>> m_methods;
    bool m_registered = false;
};

} // namespace tavlo::gerlo
