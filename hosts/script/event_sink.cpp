/*
 * Implements the IDispatch sink that a connected object calls for each event, and runs the
 * matching script handler. Invoke maps the dispatch id to an event name, keeps the sink alive and
 * restores the engine's stack height on every exit. It leaves the work to fire, which looks up the
 * global function prefix + name, wraps each by-reference argument in a box and calls the handler
 * through the host. fire then copies each box's value back into the caller's VARIANT and the
 * return value into result. Failures end the script and come back to the object as
 * DISP_E_EXCEPTION, with EXCEPINFO filled in.
 */
#include "hosts/script/event_sink.h"

#include <cstring>
#include <vector>

#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/variant_conversion.h"
#include "platform/com/variant.h"

namespace tavlo::script {

namespace {

// In: [name]. Out: [value of the global of that name].
duk_ret_t get_global_raw(duk_context* ctx, void*)
{
    // A protected call works on the caller's frame: index from the top.
    duk_push_global_object(ctx);
    // The stack is [name, global]; moving the global below gives [global, name], which
    // duk_get_prop turns into [global, value]. Returning 1 keeps only the value.
    duk_insert(ctx, -2);
    duk_get_prop(ctx, -2);
    return 1;
}

// Pushes the handler, or returns false (nothing pushed) when the script has
// none. A throwing accessor in its place is the script's error.
bool push_handler(duk_context* ctx, const std::string& name)
{
    duk_push_lstring(ctx, name.data(), name.size());
    // On failure the accessor's error is left on top, and ScriptThrow tells the caller to treat
    // that value as the script's error.
    if (duk_safe_call(ctx, get_global_raw, nullptr, 1, 1) != DUK_EXEC_SUCCESS)
        throw ScriptThrow {};
    if (duk_is_function(ctx, -1))
        return true;
    // A global that is not a function (undefined, a number) is dropped, so the caller sees the
    // stack as it was.
    duk_pop(ctx);
    return false;
}

// Writes a value the handler left in a box back through the by-reference argument.
void store_by_reference(
    VARIANT& argument, const com::Variant& value, const std::string& handler, UINT position)
{
    // Builds the error for a value that cannot go back, naming the handler and the 1-based
    // argument position.
    const auto mismatch = [&](HRESULT code) {
        return AutomationError(code,
            AutomationError::standard_text(code) + ": " + js_to_utf8(handler) + " left a value in argument "
                + std::to_string(position) + " that the caller's type cannot hold");
    };
    // Strips VT_BYREF to get the type that the caller's pointer points to.
    const VARTYPE type = argument.vt & ~VT_BYREF;
    // With no target pointer there is nowhere to write, so the value is dropped.
    if (argument.byref == nullptr)
        return;
    // A VARIANT slot takes any value: its old contents are cleared first so that they are
    // released, then it gets a full copy.
    if (type == VT_VARIANT) {
        VARIANT* target = argument.pvarVal;
        VariantClear(target);
        const HRESULT hr = VariantCopy(target, value.get());
        if (FAILED(hr))
            throw mismatch(hr);
        return;
    }
    // Arrays by reference are not converted; they are reported as a type mismatch.
    if (type & VT_ARRAY)
        throw mismatch(DISP_E_TYPEMISMATCH);
    com::Variant converted;
    // Converts to the caller's exact type; for example, a string "12" left for a VT_I4 slot
    // becomes 12, while "abc" fails and is reported.
    const HRESULT hr = VariantChangeType(converted.put(), value.get(), 0, type);
    if (FAILED(hr))
        throw mismatch(hr);
    // detach moves ownership of any string or interface out of `converted`, so the cases below
    // hand it on to the caller without copying.
    VARIANT raw = converted.detach();
    switch (type) {
    case VT_I1:
        *argument.pcVal = raw.cVal;
        break;
    case VT_UI1:
        *argument.pbVal = raw.bVal;
        break;
    case VT_I2:
        *argument.piVal = raw.iVal;
        break;
    case VT_UI2:
        *argument.puiVal = raw.uiVal;
        break;
    case VT_I4:
        *argument.plVal = raw.lVal;
        break;
    case VT_UI4:
        *argument.pulVal = raw.ulVal;
        break;
    case VT_INT:
        *argument.pintVal = raw.intVal;
        break;
    case VT_UINT:
        *argument.puintVal = raw.uintVal;
        break;
    case VT_I8:
        *argument.pllVal = raw.llVal;
        break;
    case VT_UI8:
        *argument.pullVal = raw.ullVal;
        break;
    case VT_R4:
        *argument.pfltVal = raw.fltVal;
        break;
    case VT_R8:
        *argument.pdblVal = raw.dblVal;
        break;
    case VT_CY:
        *argument.pcyVal = raw.cyVal;
        break;
    case VT_DATE:
        *argument.pdate = raw.date;
        break;
    case VT_BOOL:
        *argument.pboolVal = raw.boolVal;
        break;
    case VT_ERROR:
        *argument.pscode = raw.scode;
        break;
    case VT_DECIMAL:
        *argument.pdecVal = raw.decVal;
        break;
    case VT_BSTR:
        // The caller's old string is freed, and the converted one passes to the caller.
        SysFreeString(*argument.pbstrVal);
        *argument.pbstrVal = raw.bstrVal;
        break;
    case VT_DISPATCH:
        // The old interface is released; the reference that `raw` holds passes to the caller.
        if (*argument.ppdispVal)
            (*argument.ppdispVal)->Release();
        *argument.ppdispVal = raw.pdispVal;
        break;
    case VT_UNKNOWN:
        if (*argument.ppunkVal)
            (*argument.ppunkVal)->Release();
        *argument.ppunkVal = raw.punkVal;
        break;
    default:
        // For a type with no case here, `raw` is cleared so that anything it owns is freed before
        // the error is thrown.
        VariantClear(&raw);
        throw mismatch(DISP_E_BADVARTYPE);
    }
}

// Restores the engine stack's height on destruction, so everything fire pushes (the handler,
// boxes, the result) is dropped on every path, C++ exceptions included.
class StackTop {
public:
    explicit StackTop(duk_context* ctx)
        : m_ctx(ctx)
        , m_top(duk_get_top(ctx))
    { }
    ~StackTop() { duk_set_top(m_ctx, m_top); }
    StackTop(const StackTop&) = delete;
    StackTop& operator=(const StackTop&) = delete;

private:
    duk_context* m_ctx;
    duk_idx_t m_top;
};

} // namespace

com::ComPtr<EventSink> EventSink::create(ScriptHost& host, const IID& events, Names names, std::string prefix)
{
    // adopt takes over the initial reference count of 1 without adding another.
    return com::ComPtr<EventSink>::adopt(new EventSink(host, events, std::move(names), std::move(prefix)));
}

EventSink::EventSink(ScriptHost& host, const IID& events, Names names, std::string prefix)
    : m_host(&host)
    , m_events(events)
    , m_names(std::move(names))
    , m_prefix(std::move(prefix))
{ }

HRESULT EventSink::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // The event interface is answered with the same IDispatch, because a source object asks its
    // sink for the outgoing interface.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == m_events) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG EventSink::AddRef()
{
    return ++m_references;
}

ULONG EventSink::Release()
{
    // The count is read into a local first, so nothing reads a member after delete.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT EventSink::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT EventSink::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (names == nullptr || ids == nullptr)
        return E_POINTER;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        // A null name is compared as an empty string. Matching is exact and scans every entry.
        const std::string wanted = names[i] ? utf16_to_js(std::u16string_view(names[i])) : std::string();
        for (const auto& [id, name] : m_names) {
            if (name == wanted)
                ids[i] = id;
        }
        if (ids[i] == DISPID_UNKNOWN)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT EventSink::Invoke(
    DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* arg_err)
{
    // A detached sink accepts and ignores every event.
    if (m_host == nullptr)
        return S_OK;
    const auto event = m_names.find(id);
    if (event == m_names.end())
        return DISP_E_MEMBERNOTFOUND;

    // The handler may disconnect this sink; it must live until we return.
    const com::ComPtr<EventSink> self(this);
    ScriptHost& host = *m_host;
    duk_context* ctx = host.context();
    const StackTop restore(ctx);
    HRESULT hr = S_OK;
    std::string failure;
    try {
        hr = fire(event->second, params, result, arg_err);
    } catch (const ScriptThrow&) {
        host.end_with_error(-1);
        hr = DISP_E_EXCEPTION;
    } catch (const AutomationError& error) {
        // An automation error is turned into an Error object, so it is reported like a script
        // error; its text also goes to EXCEPINFO.
        ScriptHost::push_error(ctx, error);
        host.end_with_error(-1);
        hr = DISP_E_EXCEPTION;
        failure = error.what();
    } catch (const std::exception& error) {
        // Any other failure ends the script with code 1, but no error value is recorded.
        host.request_quit(1);
        hr = DISP_E_EXCEPTION;
        failure = error.what();
    }
    if (hr == DISP_E_EXCEPTION && excep != nullptr) {
        std::memset(excep, 0, sizeof *excep);
        excep->scode = E_FAIL;
        const std::u16string source = u"Tavlo Script Host";
        // With no failure text (for example, the handler itself threw), prefix "doc_" and event
        // "Click" give "The script's handler of doc_Click failed".
        const std::string text = failure.empty()
            ? "The script's handler of " + js_to_utf8(m_prefix + event->second) + " failed"
            : failure;
        excep->bstrSource = SysAllocString(source.c_str());
        // The caller becomes the owner of both strings.
        excep->bstrDescription = com::Bstr::from_utf8(text).detach();
    }
    return hr;
}

HRESULT EventSink::fire(const std::string& event, DISPPARAMS* params, VARIANT* result, UINT* arg_err)
{
    ScriptHost& host = *m_host;
    duk_context* ctx = host.context();
    // Once the script is ending, events are accepted but not run.
    if (host.quitting())
        return S_OK;
    const std::string handler = m_prefix + event;
    // The handler's stack index, so it can be duplicated below the boxes.
    const duk_idx_t function = duk_get_top(ctx);
    if (!push_handler(ctx, handler))
        return S_OK;

    const UINT count = params ? params->cArgs : 0;
    // Boxes stay below the call so that they can be read after it.
    std::vector<std::pair<UINT, duk_idx_t>> boxes;
    for (UINT i = 0; i < count; ++i) {
        // rgvarg holds the arguments in reverse order: with three arguments, i = 0 reads
        // rgvarg[2], the first argument.
        const VARIANT& argument = params->rgvarg[count - 1 - i];
        if (argument.vt & VT_BYREF) {
            VariantConversion::push_box(ctx, argument);
            // Keeps the argument's position and its box's stack index, so the box can be read back
            // after the call.
            boxes.emplace_back(i, duk_get_top_index(ctx));
        }
    }
    // The call consumes [function, this, args...]. Pushing copies keeps the original handler and
    // the boxes below, so they outlive the call.
    duk_dup(ctx, function);
    duk_push_undefined(ctx);
    std::size_t next_box = 0;
    for (UINT i = 0; i < count; ++i) {
        const VARIANT& argument = params->rgvarg[count - 1 - i];
        // Both loops walk the arguments in the same order, so the boxes are used in the order they
        // were recorded.
        if (argument.vt & VT_BYREF)
            duk_dup(ctx, boxes[next_box++].second);
        else
            VariantConversion::push(ctx, argument);
    }
    // False when the script is already ending or the handler threw; call_from_outside has then
    // ended the script.
    if (!host.call_from_outside(static_cast<duk_idx_t>(count)))
        return DISP_E_EXCEPTION;

    for (const auto& [position, box] : boxes) {
        const com::Variant value = VariantConversion::read_box(ctx, box);
        try {
            store_by_reference(params->rgvarg[count - 1 - position], value, handler, position + 1);
        } catch (const AutomationError&) {
            if (arg_err)
                *arg_err = count - 1 - position;
            throw;
        }
    }
    // A handler that returns undefined leaves the caller's result as it is.
    if (result != nullptr && !duk_is_undefined(ctx, -1)) {
        com::Variant value = VariantConversion::read(ctx, -1);
        VariantClear(result);
        *result = value.detach();
    }
    return S_OK;
}

} // namespace tavlo::script
