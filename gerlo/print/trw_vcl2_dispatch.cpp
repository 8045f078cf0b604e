/*
 * Implements the bridge wrapper's late-bound dispatch. GetIDsOfNames turns each lower-cased name
 * into first_id plus its index in m_names through resolve, which admits a name only when a
 * published property, the invoker or an owned component can serve it. Invoke maps an id back to
 * its name and sends a property get to read, a put to write and a method call to call, turning any
 * exception into EXCEPINFO and DISP_E_EXCEPTION. Names the object's own IDispatch answers, and ids
 * outside the wrapper's range, go to that IDispatch instead.
 */
#include "gerlo/print/trw_vcl2_dispatch.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "gerlo/common/log_file.h"
#include "gerlo/print/invoker_registry.h"
#include "gerlo/print/object_bridge.h"
#include "gerlo/print/property_variant.h"
#include "gerlo/print/system_beep.h"
#include "gerlo/print/trw_invoke.h"
#include "gerlo/print/wrapper_registry.h"
#include "platform/base/class_registry.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/text_conversion.h"
#include "platform/text/ascii_case.h"

namespace tavlo::gerlo {

namespace {

// Owned components may be named with or without this prefix: owned_component strips it once, so
// "comp_grid" and "grid" both look up the component "grid".
constexpr std::string_view comp_prefix = "comp_";

// Names are converted from UTF-16 and lower-cased as ASCII, so "Caption" and "CAPTION" share one
// entry in m_names and one dispatch id.
std::string lower_name(LPOLESTR name)
{
    return name ? text::lower_ascii(com::utf16_to_utf8(name)) : std::string();
}

// Sets the error object for GetErrorInfo in every case; with a non-null info the same message also
// goes into source and description, each in its own BSTR that the caller frees.
void fill_exception(EXCEPINFO* info, const std::string& message, HRESULT code)
{
    com::set_error(code, message, message);
    if (info == nullptr)
        return;
    // Zeroing clears every field not set below, including the help fields and the deferred-fill
    // callback.
    std::memset(info, 0, sizeof *info);
    info->bstrSource = com::Bstr::from_utf8(message).detach();
    info->bstrDescription = com::Bstr::from_utf8(message).detach();
    info->scode = code;
}

// The caller's arguments in their natural order (DISPPARAMS holds them last
// first), by-reference values read through.
std::vector<com::Variant> arguments_of(const DISPPARAMS& params)
{
    std::vector<com::Variant> arguments;
    arguments.reserve(params.cArgs);
    // Walks rgvarg from its end: with cArgs 3, slots 2, 1 and 0 become arguments 0, 1 and 2. The
    // i-- > 0 test also ends at once for cArgs 0.
    for (UINT i = params.cArgs; i-- > 0;) {
        com::Variant copy;
        // VariantCopyInd reads through VT_BYREF, so methods get plain values; one unreadable
        // argument aborts the whole call as a ComError, which Invoke reports as DISP_E_EXCEPTION.
        const HRESULT hr = VariantCopyInd(copy.put(), &params.rgvarg[i]);
        if (FAILED(hr))
            throw com::ComError(hr, "An argument cannot be read");
        arguments.push_back(std::move(copy));
    }
    return arguments;
}

base::Component* as_component(base::Persistent* object)
{
    // Null for a null pointer and for objects that are not components; such objects send no free
    // notification and own no components here.
    return dynamic_cast<base::Component*>(object);
}

} // namespace

TrwVCL2Dispatch* TrwVCL2Dispatch::create(base::Persistent& object)
{
    return new TrwVCL2Dispatch(object);
}

TrwVCL2Dispatch::TrwVCL2Dispatch(base::Persistent& object)
    : m_object(&object)
{
    // Only components send a destruction notice, which notification turns into object_destroyed.
    if (base::Component* component = as_component(m_object))
        component->free_notification(*this);
    // From here on WrapperRegistry::find returns this wrapper for the object, until the destructor
    // or object_destroyed removes the pair.
    WrapperRegistry::instance().add(object, *this);
}

TrwVCL2Dispatch::~TrwVCL2Dispatch()
{
    // The invoker refers to this wrapper and its object, so it is destroyed before any of them is
    // torn down.
    m_invoker.reset();
    // A null object means object_destroyed already ran and removed the registry pair, so it is not
    // removed twice.
    if (m_object != nullptr) {
        if (base::Component* component = as_component(m_object))
            remove_free_notification(*component);
        try {
            WrapperRegistry::instance().remove(*m_object, *this);
        } catch (const std::exception& error) {
            // A release cannot fail towards the host; the broken pair is a bug
            // to find in the log.
            WriteLog(error.what());
        }
    }
    m_names.clear();
    // Ownership is moved out and m_object cleared before any freeing, so the wrapper no longer
    // points at the object while it is destroyed.
    std::unique_ptr<base::Persistent> owned = std::move(m_owned);
    m_object = nullptr;
    // An object that found an owner meanwhile is its owner's to free.
    if (base::Component* component = as_component(owned.get()); component && component->owner())
        (void)owned.release();
    // Frees the object only when the wrapper still owned it and no owner took it; after the
    // release above this does nothing.
    owned.reset();
}

std::string_view TrwVCL2Dispatch::class_name() const
{
    return "TrwVCL2Dispatch";
}

// Any other non-null object throws std::logic_error before m_owned is touched, so the current
// ownership stays as it was.
void TrwVCL2Dispatch::take_object(std::unique_ptr<base::Persistent> object)
{
    if (object && object.get() != m_object)
        throw std::logic_error("A wrapper can own only the object it wraps");
    m_owned = std::move(object);
}

// Made once, lazily, by InvokerRegistry; when no invoker class serves the object the null result
// is asked for again on each call. Only the context set before creation is passed on: a later
// set_invoker_context does not reach an existing invoker.
TrwInvoke* TrwVCL2Dispatch::invoker()
{
    if (!m_invoker && m_object != nullptr) {
        m_invoker = InvokerRegistry::instance().create(*m_object, *this);
        if (m_invoker)
            m_invoker->set_context(m_invoker_context);
    }
    // After the object dies the invoker is kept but no longer handed out.
    return m_object != nullptr ? m_invoker.get() : nullptr;
}

// Runs at most once per wrapper; later calls, including the destructor's path, see the null object
// and skip.
void TrwVCL2Dispatch::object_destroyed()
{
    if (m_object == nullptr)
        return;
    // Kept so the registry pair can still be found after m_object is cleared.
    base::Persistent* gone = m_object;
    m_object = nullptr;
    // The invoker stays until the wrapper goes, as a caller may still hold
    // its "self" interface; it only forgets the object.
    if (m_invoker)
        m_invoker->object_destroyed();
    m_invoker_context = nullptr;
    // The object is dying elsewhere, so ownership is given up without freeing it, and the
    // destructor will not free it again.
    if (m_owned)
        (void)m_owned.release();
    // The pair goes now, so find no longer returns this wrapper for the dead object, while the
    // wrapper lives on as long as callers hold references.
    try {
        WrapperRegistry::instance().remove(*gone, *this);
    } catch (const std::exception& error) {
        WriteLog(error.what());
    }
}

void TrwVCL2Dispatch::notification(base::Component& component, base::Operation operation)
{
    // The base handling runs first; only a remove notice about the wrapped object itself ends the
    // wrapping.
    base::Component::notification(component, operation);
    if (operation == base::Operation::remove && m_object != nullptr
        && static_cast<base::Persistent*>(&component) == m_object)
        object_destroyed();
}

// Non-null only when the wrapped object is itself an IDispatch; it then gets the first go at type
// info, names and foreign ids.
IDispatch* TrwVCL2Dispatch::own_dispatch() const
{
    return dynamic_cast<IDispatch*>(m_object);
}

// With properties hidden, every published property is unknown here, so such names resolve only
// through the invoker or owned components.
bool TrwVCL2Dispatch::is_published(const std::string& name) const
{
    if (m_properties_hidden || m_object == nullptr)
        return false;
    const base::ClassInfo* info = base::ClassRegistry::instance().find_for(*m_object);
    return info != nullptr && info->find_property(name) != nullptr;
}

base::Component* TrwVCL2Dispatch::owned_component(const std::string& name) const
{
    base::Component* component = as_component(m_object);
    if (component == nullptr)
        return nullptr;
    std::string_view bare = name;
    if (bare.starts_with(comp_prefix))
        bare.remove_prefix(comp_prefix.size());
    base::Component* owned = component->find_component(bare);
    // Only components this component owns count; one that find_component returns but that is owned
    // elsewhere is refused.
    return owned != nullptr && owned->owner() == component ? owned : nullptr;
}

// Names are never removed from m_names, so an id once given keeps its meaning: the first new name
// "caption" gets 0xFF0000, then "print" 0xFF0001, and asking for "caption" again finds 0xFF0000 in
// the list.
int TrwVCL2Dispatch::resolve(const std::string& name)
{
    const auto known = std::find(m_names.begin(), m_names.end(), name);
    if (known != m_names.end())
        return static_cast<int>(known - m_names.begin());
    // A dead object admits no new names, though ids given out earlier still resolve above.
    if (m_object == nullptr)
        return -1;
    bool servable = is_published(name);
    if (!servable) {
        TrwInvoke* invoke = invoker();
        servable = invoke != nullptr && invoke->knows(name);
    }
    if (!servable)
        servable = owned_component(name) != nullptr;
    if (!servable)
        return -1;
    m_names.push_back(name);
    return static_cast<int>(m_names.size()) - 1;
}

// Decides calls that carry both DISPATCH_METHOD and DISPATCH_PROPERTYGET: published properties and
// owned components read, and an invoker name reads only when it is not one of its methods.
bool TrwVCL2Dispatch::reads_as_property(const std::string& name)
{
    // A call on a dead object is refused as a method call, not read as null.
    if (m_object == nullptr)
        return false;
    if (is_published(name) || owned_component(name) != nullptr)
        return true;
    TrwInvoke* invoke = invoker();
    return invoke != nullptr && invoke->knows(name) && !invoke->has_method(name);
}

// Tries published property, then the invoker's own properties, then owned component; a name none
// of them serves reads as null.
com::Variant TrwVCL2Dispatch::read(const std::string& name)
{
    if (m_object == nullptr)
        return com::Variant::null();
    if (is_published(name)) {
        const base::ClassInfo* info = base::ClassRegistry::instance().find_for(*m_object);
        // Neither pointer is null here, as is_published just found both.
        return read_property(*info->find_property(name), *m_object);
    }
    if (TrwInvoke* invoke = invoker()) {
        com::Variant value;
        if (invoke->get_property(name, value))
            return value;
    }
    if (base::Component* owned = owned_component(name)) {
        // The component is returned as its own bridge wrapper, from dispatch_for_object, in a
        // VT_DISPATCH value.
        const com::ComPtr<IDispatch> wrapper = dispatch_for_object(owned);
        return com::Variant(wrapper.get());
    }
    return com::Variant::null();
}

void TrwVCL2Dispatch::write(const std::string& name, const VARIANT& value)
{
    // Unlike read, a write to a dead object throws, which Invoke reports as DISP_E_EXCEPTION.
    if (m_object == nullptr)
        throw std::runtime_error("The object behind " + name + " has been destroyed");
    if (is_published(name)) {
        const base::ClassInfo* info = base::ClassRegistry::instance().find_for(*m_object);
        write_property(*info->find_property(name), *m_object, value);
        return;
    }
    if (TrwInvoke* invoke = invoker(); invoke && invoke->set_property(name, value))
        return;
    // Owned components can be read but never assigned.
    throw std::runtime_error("The member " + name + " cannot be assigned");
}

HRESULT TrwVCL2Dispatch::call(const std::string& name, const DISPPARAMS& params, VARIANT* result)
{
    TrwInvoke* invoke = invoker();
    if (invoke == nullptr || !invoke->has_method(name))
        return E_NOTIMPL;
    // Only positional arguments are taken; they reach the method first to last through
    // arguments_of.
    if (params.cNamedArgs > 0)
        return DISP_E_NONAMEDARGS;
    // A local reference: the method may drop the caller's last one.
    const com::ComPtr<IDispatch> keep(static_cast<IDispatch*>(this));
    com::Variant value;
    // Exceptions from the method propagate to Invoke's handlers, which fill EXCEPINFO.
    invoke->call(name, arguments_of(params), value);
    if (result != nullptr)
        *result = value.detach();
    return S_OK;
}

// Falls back to reporting zero type infos when there is no own dispatch or it fails.
HRESULT TrwVCL2Dispatch::GetTypeInfoCount(UINT* count)
{
    if (IDispatch* own = own_dispatch(); own && SUCCEEDED(own->GetTypeInfoCount(count)))
        return S_OK;
    if (count)
        *count = 0;
    return E_NOTIMPL;
}

HRESULT TrwVCL2Dispatch::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info)
{
    if (IDispatch* own = own_dispatch(); own && SUCCEEDED(own->GetTypeInfo(index, lcid, info)))
        return S_OK;
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

// The own dispatch gets the whole batch first; only when it fails does the wrapper resolve each
// name itself. Resolving goes on past unknown names, so the known ones still get ids while the
// result is DISP_E_UNKNOWNNAME.
HRESULT TrwVCL2Dispatch::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    if (names == nullptr || ids == nullptr)
        return E_POINTER;
    if (IDispatch* own = own_dispatch(); own && SUCCEEDED(own->GetIDsOfNames(riid, names, count, lcid, ids)))
        return S_OK;
    return com::guard("TrwVCL2Dispatch", [&]() -> HRESULT {
        HRESULT outcome = S_OK;
        for (UINT i = 0; i < count; ++i) {
            const int position = resolve(lower_name(names[i]));
            if (position < 0) {
                ids[i] = DISPID_UNKNOWN;
                outcome = DISP_E_UNKNOWNNAME;
            } else {
                ids[i] = first_id + position;
            }
        }
        return outcome;
    });
}

HRESULT TrwVCL2Dispatch::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
    VARIANT* result, EXCEPINFO* excep, UINT* arg_err)
{
    // The difference is compared unsigned: with three names, ids 0xFF0000 to 0xFF0002 are the
    // wrapper's, while 0xFF0003 or DISPID_VALUE goes to the own dispatch or fails with
    // DISP_E_BADINDEX.
    if (id < first_id || static_cast<std::size_t>(id - first_id) >= m_names.size()) {
        if (IDispatch* own = own_dispatch())
            return own->Invoke(id, riid, lcid, flags, params, result, excep, arg_err);
        return DISP_E_BADINDEX;
    }
    // Initialised before every path, so a failed call leaves the result empty.
    if (result != nullptr)
        VariantInit(result);
    // A copy rather than a reference, as names resolved during the call can grow m_names and move
    // its strings.
    const std::string name = m_names[static_cast<std::size_t>(id - first_id)];
    static const DISPPARAMS no_params {};
    // A null params pointer is treated as a call with no arguments.
    const DISPPARAMS& given = params != nullptr ? *params : no_params;
    try {
        // A get alone always reads; combined with DISPATCH_METHOD it reads only when
        // reads_as_property says so, otherwise it falls through to the method call below.
        if ((flags & DISPATCH_PROPERTYGET) && (!(flags & DISPATCH_METHOD) || reads_as_property(name))) {
            com::Variant value = read(name);
            if (result != nullptr)
                *result = value.detach();
            // Clearing on success keeps an earlier failure's error information from reaching the
            // caller.
            com::clear_error();
            return S_OK;
        }
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (given.cArgs < 1)
                return DISP_E_BADPARAMCOUNT;
            // The value is the named DISPID_PROPERTYPUT argument, first in the array.
            write(name, given.rgvarg[0]);
            com::clear_error();
            return S_OK;
        }
        if (flags & DISPATCH_METHOD) {
            const HRESULT outcome = call(name, given, result);
            if (SUCCEEDED(outcome))
                com::clear_error();
            return outcome;
        }
        // Reached only when the flags hold none of get, put or method.
        system_beep("no kind of call for " + name);
        return E_NOTIMPL;
    } catch (const com::ComError& error) {
        fill_exception(excep, error.what(), error.code());
    } catch (const std::exception& error) {
        fill_exception(excep, error.what(), E_FAIL);
    } catch (...) {
        fill_exception(excep, "An unexpected error occurred", E_UNEXPECTED);
    }
    return DISP_E_EXCEPTION;
}

void* TrwVCL2Dispatch::GetNativeObject()
{
    // Null once the object has been destroyed.
    return m_object;
}

BOOL TrwVCL2Dispatch::GetPropertiesHidden()
{
    return m_properties_hidden ? TRUE : FALSE;
}

void TrwVCL2Dispatch::SetPropertiesHidden(BOOL hidden)
{
    m_properties_hidden = hidden != 0;
}

} // namespace tavlo::gerlo
