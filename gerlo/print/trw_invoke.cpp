/*
 * The basic invoker a bridge wrapper uses to answer late-bound names for its native object. Names
 * are first looked up in a sorted method table, keyed by trimmed lower-case name and filled by
 * register_methods on the first lookup. After that, the published properties of the invoker's own
 * class are searched. Reference counting is forwarded to the wrapper, so references on the invoker
 * keep the wrapper alive. object_destroyed clears the object and context pointers, so later calls
 * see null.
 */
#include "gerlo/print/trw_invoke.h"

#include <algorithm>
#include <stdexcept>

#include "gerlo/print/object_bridge.h"
#include "gerlo/print/property_variant.h"
#include "gerlo/print/trw_vcl2_dispatch.h"
#include "platform/base/class_registry.h"
#include "platform/base/component.h"
#include "platform/com/api.h"
#include "platform/com/com_ptr.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::gerlo {

namespace {

// Keys ignore blanks at both ends and ASCII case: " GetInstance " and "getinstance" meet the same
// entry.
std::string method_key(std::string_view name)
{
    return text::lower_ascii(text::trim_blanks(name));
}

// Looks in the class registered for the invoker itself, so the properties found are the invoker's,
// not those of the wrapped object.
const base::PropertyInfo* own_property(const base::Persistent& invoker, std::string_view name)
{
    const base::ClassInfo* info = base::ClassRegistry::instance().find_for(invoker);
    return info ? info->find_property(name) : nullptr;
}

const VARIANT& argument(const TrwInvoke::Arguments& arguments, std::size_t index, std::string_view method)
{
    // A missing argument throws with the count the method needs; a missing index 0 gives "get
    // needs 1 argument(s)".
    if (index >= arguments.size())
        throw std::invalid_argument(
            std::string(method) + " needs " + std::to_string(index + 1) + " argument(s)");
    return arguments[index].value();
}

} // namespace

TrwInvoke::TrwInvoke(base::Persistent& object, TrwVCL2Dispatch& wrapper)
    : m_object(&object)
    , m_wrapper(wrapper)
{ }

TrwInvoke::~TrwInvoke() = default;

std::string_view TrwInvoke::class_name() const
{
    return "TrwInvoke";
}

void TrwInvoke::register_methods()
{
    add_method("self", [](TrwInvoke& invoker, const Arguments&) { return invoker.self(); });
    const Method get
        = [](TrwInvoke& invoker, const Arguments& arguments) { return invoker.get_instance(arguments); };
    add_method("get", get);
    add_method("getinstance", get);
    const Method script = [](TrwInvoke& invoker, const Arguments& arguments) {
        invoker.take_context(arguments);
        return com::Variant();
    };
    add_method("script", script);
    add_method("classtype", script);
}

void TrwInvoke::add_method(std::string_view name, Method method)
{
    std::string key = method_key(name);
    // The table stays sorted by key so lookups can use binary search; adding a key that is already
    // present replaces its method.
    const auto at = std::lower_bound(m_methods.begin(), m_methods.end(), key,
        [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
    if (at != m_methods.end() && at->first == key)
        at->second = std::move(method);
    else
        m_methods.insert(at, { std::move(key), std::move(method) });
}

const TrwInvoke::Method* TrwInvoke::find_method(std::string_view name)
{
    // Registration is deferred to the first lookup and runs once per invoker.
    if (!m_registered) {
        m_registered = true;
        register_methods();
    }
    const std::string key = method_key(name);
    const auto at = std::lower_bound(m_methods.begin(), m_methods.end(), key,
        [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
    return at != m_methods.end() && at->first == key ? &at->second : nullptr;
}

bool TrwInvoke::has_method(std::string_view name)
{
    return find_method(name) != nullptr;
}

bool TrwInvoke::knows(std::string_view name)
{
    // The property lookup uses the normalised key too, so case and outer blanks do not matter.
    return has_method(name) || own_property(*this, method_key(name)) != nullptr;
}

bool TrwInvoke::call(std::string_view name, const Arguments& arguments, com::Variant& result)
{
    const Method* method = find_method(name);
    if (method == nullptr)
        return false;
    // Copied: a method may replace the table (a derived class registering late).
    const Method run = *method;
    result = run(*this, arguments);
    return true;
}

bool TrwInvoke::get_property(std::string_view name, com::Variant& result)
{
    const base::PropertyInfo* property = own_property(*this, method_key(name));
    if (property == nullptr)
        return false;
    result = read_property(*property, *this);
    return true;
}

bool TrwInvoke::set_property(std::string_view name, const VARIANT& value)
{
    const base::PropertyInfo* property = own_property(*this, method_key(name));
    if (property == nullptr)
        return false;
    // True means the property was found; a refused value has already been beeped by write_property
    // and is not reported here.
    write_property(*property, *this, value);
    return true;
}

void TrwInvoke::object_destroyed()
{
    m_object = nullptr;
    m_context = nullptr;
}

com::Variant TrwInvoke::self()
{
    // Returns the invoker's own IrwNativeObject as a VT_UNKNOWN with one added reference, counted
    // on the wrapper.
    IUnknown* unknown = static_cast<IrwNativeObject*>(this);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_UNKNOWN;
    value.punkVal = unknown;
    unknown->AddRef();
    com::Variant result;
    result.attach(value);
    return result;
}

com::Variant TrwInvoke::get_instance(const Arguments& arguments)
{
    const std::string name = com::Variant(argument(arguments, 0, "get")).to_utf8();
    const base::ClassRegistry& classes = base::ClassRegistry::instance();
    // An unknown name is retried with a T prefix: "Button" finds "TButton" when no class named
    // "Button" exists. An empty name finds nothing and throws.
    const base::ClassInfo* info = name.empty() ? nullptr : classes.find(name);
    if (info == nullptr && !name.empty())
        info = classes.find("T" + name);
    if (info == nullptr)
        throw std::runtime_error("Class not created " + name);

    std::unique_ptr<base::Persistent> created = info->create();
    base::Persistent& made = *created;
    auto* owner = dynamic_cast<base::Component*>(m_object);
    auto* component = dynamic_cast<base::Component*>(created.get());
    // When both sides are components, the invoker's object becomes the owner. Otherwise created
    // still owns the object and hands it to the wrapper below.
    if (owner != nullptr && component != nullptr) {
        created.release();
        std::unique_ptr<base::Component> owned(component);
        owner->insert_component(std::move(owned));
    }
    const com::ComPtr<IDispatch> dispatch = dispatch_for_object(&made);
    // dispatch_for_object hands out a wrapper's IDispatch, so casting back gives the new object's
    // wrapper.
    auto& wrapper = static_cast<TrwVCL2Dispatch&>(*dispatch.get());
    if (created)
        wrapper.take_object(std::move(created));
    wrapper.set_invoker_context(m_context);
    return com::Variant(dispatch.get());
}

void TrwInvoke::take_context(const Arguments& arguments)
{
    com::Variant value;
    const VARIANT& given = argument(arguments, 0, "script");
    // A by-reference argument is read through; an argument that cannot be copied clears the
    // context.
    if (FAILED(VariantCopyInd(value.put(), &given)))
        value.clear();
    IUnknown* unknown = nullptr;
    if (value.type() == VT_DISPATCH)
        unknown = value.value().pdispVal;
    else if (value.type() == VT_UNKNOWN)
        unknown = value.value().punkVal;
    // The context is cleared first, so a call with no interface, or with one lacking
    // IrwNativeObject, leaves no context.
    m_context = nullptr;
    if (unknown == nullptr)
        return;
    com::ComPtr<IrwNativeObject> native;
    if (SUCCEEDED(unknown->QueryInterface(IID_IrwNativeObject, native.put_void())) && native)
        m_context = static_cast<base::Persistent*>(native->GetNativeObject());
}

HRESULT TrwInvoke::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_IrwNativeObject) {
        *object = static_cast<IrwNativeObject*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG TrwInvoke::AddRef()
{
    return m_wrapper.AddRef();
}

ULONG TrwInvoke::Release()
{
    return m_wrapper.Release();
}

void* TrwInvoke::GetNativeObject()
{
    // Returns null after object_destroyed, which property_variant reads as a wrapper with nothing
    // to store.
    return m_object;
}

} // namespace tavlo::gerlo
