/*
 * Exposes automation objects to Duktape scripts as Proxy objects. The global ActiveXObject
 * constructor creates an in-process server from a programmatic identifier, and push wraps any
 * IDispatch in a plain target holding a pointer to its DispatchObject entry, behind one handler
 * kept in the heap stash. The get, set and has traps look names up through the entry and invoke,
 * put or report them; methods come back as C functions that carry target, id, flags and name as
 * properties. The target's finalizer removes the entry from the host's table.
 */
#include "hosts/script/active_x_object.h"

#include <string_view>
#include <vector>

#include "hosts/script/automation_error.h"
#include "hosts/script/dispatch_registry.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/variant_conversion.h"
#include "platform/com/bstr.h"

namespace tavlo::script {

namespace {

// Hidden keys: scripts cannot name them and proxies pass them to the target.
constexpr const char* handler_key = "\xFF"
                                    "tavloProxyHandler";
constexpr const char* entry_key = "\xFF"
                                  "tavloEntry";
// Cache keys are this prefix plus the member name; push_member stores functions under them on the
// target and get_trap looks there first.
constexpr std::string_view member_prefix = "\xFF"
                                           "tavloMember:";
// These four keys are properties of each member function, read back by call_member.
constexpr const char* member_target_key = "\xFF"
                                          "tavloTarget";
constexpr const char* member_id_key = "\xFF"
                                      "tavloId";
constexpr const char* member_flags_key = "\xFF"
                                         "tavloFlags";
constexpr const char* member_name_key = "\xFF"
                                        "tavloName";

// Null for non-objects, for objects with no entry pointer and for pointers the host's table no
// longer holds; the pointer is only used after that lookup.
DispatchObject* entry_of_value(duk_context* ctx, duk_idx_t index)
{
    if (!duk_is_object(ctx, index))
        return nullptr;
    duk_get_prop_string(ctx, index, entry_key);
    void* entry = duk_get_pointer(ctx, -1);
    duk_pop(ctx);
    return entry ? ScriptHost::from(ctx).objects().find(entry) : nullptr;
}

// Also fails when the entry exists but its IDispatch has been released.
DispatchObject& live_entry(duk_context* ctx, duk_idx_t index)
{
    DispatchObject* object = entry_of_value(ctx, index);
    if (object == nullptr || object->get() == nullptr)
        throw AutomationError(E_UNEXPECTED, "The automation object has already been released");
    return *object;
}

// Takes the length so embedded NUL characters survive; a non-string value gives an empty string.
std::string engine_string(duk_context* ctx, duk_idx_t index)
{
    duk_size_t length = 0;
    const char* text = duk_get_lstring(ctx, index, &length);
    return text ? std::string(text, length) : std::string();
}

// Duktape reports symbols as strings too, so they are excluded and the traps pass over symbol
// keys.
bool is_name(duk_context* ctx, duk_idx_t index)
{
    return duk_is_string(ctx, index) && !duk_is_symbol(ctx, index);
}

// Failures that mean "this member wants to be called", for late-bound names.
bool wants_call(HRESULT code)
{
    return code == DISP_E_BADPARAMCOUNT || code == DISP_E_PARAMNOTOPTIONAL || code == DISP_E_MEMBERNOTFOUND
        || code == DISP_E_PARAMNOTFOUND || code == E_NOTIMPL;
}

AutomationError unknown_name(const std::string& name)
{
    return AutomationError(
        DISP_E_UNKNOWNNAME, AutomationError::standard_text(DISP_E_UNKNOWNNAME) + ": " + js_to_utf8(name));
}

// Pops the value on top of the stack into the property key of the object at `object`.
void define_hidden(duk_context* ctx, duk_idx_t object, const char* key)
{
    duk_put_prop_string(ctx, object, key);
}

duk_ret_t call_member(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        // The script's arguments are read first, while they still sit at indexes 0 to count - 1.
        const duk_idx_t count = duk_get_top(ctx);
        std::vector<com::Variant> arguments;
        arguments.reserve(count);
        for (duk_idx_t i = 0; i < count; ++i)
            arguments.push_back(VariantConversion::read(ctx, i));
        duk_push_current_function(ctx);
        const duk_idx_t function = duk_get_top_index(ctx);
        duk_get_prop_string(ctx, function, member_target_key);
        duk_get_prop_string(ctx, function, member_id_key);
        duk_get_prop_string(ctx, function, member_flags_key);
        duk_get_prop_string(ctx, function, member_name_key);
        // After the four reads the stack holds function, target, id, flags, name, so -3, -2 and -1
        // are id, flags and name, and the target is at function + 1.
        const auto id = static_cast<DISPID>(duk_get_int(ctx, -3));
        const auto flags = static_cast<WORD>(duk_get_uint(ctx, -2));
        const std::u16string name = js_to_utf16(engine_string(ctx, -1));
        // The object is looked up at each call, so a function kept after the object's release
        // throws instead of calling it.
        DispatchObject& object = live_entry(ctx, function + 1);
        const com::Variant result = object.invoke(id, flags, std::move(arguments), name);
        VariantConversion::push(ctx, result.value());
        return 1;
    });
}

// Pushes a function that calls member `id` of the object whose target is at
// `target`; with `cache` the next read of the name returns it directly.
void push_member(
    duk_context* ctx, duk_idx_t target, DISPID id, WORD flags, const std::string& name, bool cache)
{
    // Normalised because the pushes below shift negative indexes.
    target = duk_normalize_index(ctx, target);
    const duk_idx_t function = duk_push_c_function(ctx, call_member, DUK_VARARGS);
    duk_dup(ctx, target);
    define_hidden(ctx, function, member_target_key);
    duk_push_int(ctx, id);
    define_hidden(ctx, function, member_id_key);
    duk_push_uint(ctx, flags);
    define_hidden(ctx, function, member_flags_key);
    duk_push_lstring(ctx, name.data(), name.size());
    define_hidden(ctx, function, member_name_key);
    // Cached on the target, so the next read of the name returns the same function without another
    // lookup; it keeps the flags it was made with.
    if (cache) {
        const std::string key = std::string(member_prefix) + name;
        duk_dup(ctx, function);
        duk_put_prop_lstring(ctx, target, key.data(), key.size());
    }
}

// The object's default value (DISPID_VALUE), as a script host reads it for
// String(obj) and arithmetic.
bool push_default_value(duk_context* ctx, DispatchObject& object)
{
    // Any AutomationError counts as no default value, and objects, interfaces and arrays are
    // refused too, so only scalar values reach the script.
    com::Variant value;
    try {
        value = object.invoke(DISPID_VALUE, DISPATCH_PROPERTYGET, {}, u"(default value)");
    } catch (const AutomationError&) {
        return false;
    }
    if (value.type() == VT_DISPATCH || value.type() == VT_UNKNOWN || (value.type() & VT_ARRAY))
        return false;
    VariantConversion::push(ctx, value.value());
    return true;
}

duk_ret_t default_to_string(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        duk_push_this(ctx);
        DispatchObject& object = live_entry(ctx, -1);
        if (push_default_value(ctx, object))
            duk_to_string(ctx, -1);
        else
            duk_push_string(ctx, "[object ActiveXObject]");
        return 1;
    });
}

duk_ret_t default_value_of(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        duk_push_this(ctx);
        DispatchObject& object = live_entry(ctx, -1);
        // Without a default value the proxy itself is returned.
        if (!push_default_value(ctx, object))
            duk_push_this(ctx);
        return 1;
    });
}

// Proxy traps: [target, key, (value,) receiver].
duk_ret_t get_trap(duk_context* ctx)
{
    // Returning 0 gives undefined for symbol keys, without calling the server.
    if (!is_name(ctx, 1))
        return 0;
    return ScriptHost::guard(ctx, [&]() -> duk_ret_t {
        const std::string key = engine_string(ctx, 1);
        const std::string cache_key = std::string(member_prefix) + key;
        // Index 0 is the proxy's target, so the cache is read directly from it.
        duk_get_prop_lstring(ctx, 0, cache_key.data(), cache_key.size());
        if (duk_is_function(ctx, -1))
            return 1;
        duk_pop(ctx);

        DispatchObject& object = live_entry(ctx, 0);
        const std::u16string name = js_to_utf16(key);
        const std::optional<DISPID> id = object.find(name);
        if (!id) {
            // These two are supplied only when the object has no member of that name.
            if (key == "toString" || key == "valueOf") {
                duk_push_c_function(ctx, key == "toString" ? default_to_string : default_value_of, 0);
                return 1;
            }
            throw unknown_name(key);
        }
        // Typed members are decided without calling: methods and indexed properties become
        // functions, plain properties are read at once.
        switch (object.kind(*id)) {
        case MemberKind::Method:
            push_member(ctx, 0, *id, DISPATCH_METHOD, key, true);
            return 1;
        case MemberKind::IndexedProperty:
            push_member(ctx, 0, *id, DISPATCH_PROPERTYGET, key, true);
            return 1;
        case MemberKind::Property: {
            const com::Variant value = object.invoke(*id, DISPATCH_PROPERTYGET, {}, name);
            VariantConversion::push(ctx, value.value());
            return 1;
        }
        case MemberKind::Untyped:
            break;
        }
        // Late binding only: a name the script calls is a method; any other
        // is read, and becomes a method if the read fails as a call would.
        if (ScriptHost::from(ctx).call_sites().called(key)) {
            push_member(ctx, 0, *id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, key, true);
            return 1;
        }
        com::Variant value;
        try {
            value = object.invoke(*id, DISPATCH_PROPERTYGET, {}, name);
        } catch (const AutomationError& error) {
            if (!wants_call(error.code()))
                throw;
            // Cached, so later reads of the name skip the failing get.
            push_member(ctx, 0, *id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, key, true);
            return 1;
        }
        VariantConversion::push(ctx, value.value());
        return 1;
    });
}

duk_ret_t set_trap(duk_context* ctx)
{
    // Symbol keys are accepted and nothing is stored; an unknown name throws instead of adding a
    // script property.
    if (!is_name(ctx, 1)) {
        duk_push_true(ctx);
        return 1;
    }
    return ScriptHost::guard(ctx, [&] {
        DispatchObject& object = live_entry(ctx, 0);
        const std::string key = engine_string(ctx, 1);
        const std::u16string name = js_to_utf16(key);
        const std::optional<DISPID> id = object.find(name);
        if (!id)
            throw unknown_name(key);
        // The assigned value is at index 2 of the trap's arguments.
        object.put(*id, VariantConversion::read(ctx, 2), name);
        duk_push_true(ctx);
        return 1;
    });
}

duk_ret_t has_trap(duk_context* ctx)
{
    if (!is_name(ctx, 1)) {
        duk_push_false(ctx);
        return 1;
    }
    return ScriptHost::guard(ctx, [&] {
        DispatchObject& object = live_entry(ctx, 0);
        // Reports only names the object's find knows.
        duk_push_boolean(ctx, object.find(js_to_utf16(engine_string(ctx, 1))).has_value());
        return 1;
    });
}

duk_ret_t delete_trap(duk_context* ctx)
{
    // Always false, so no member can be deleted through the proxy.
    duk_push_false(ctx);
    return 1;
}

duk_ret_t finalize_target(duk_context* ctx)
{
    // Index 0 is the target being collected; one without an entry pointer registered nothing.
    duk_get_prop_string(ctx, 0, entry_key);
    void* entry = duk_get_pointer(ctx, -1);
    duk_pop(ctx);
    if (entry == nullptr)
        return 0;
    try {
        ScriptHost::from(ctx).objects().remove(entry);
    } catch (...) {
        // A finalizer has nobody to report to; the object is gone either way.
    }
    return 0;
}

duk_ret_t construct(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        // Works with or without new; the first argument must be a text identifier.
        if (!is_name(ctx, 0))
            throw AutomationError(
                DISP_E_TYPEMISMATCH, "Type mismatch: ActiveXObject needs a programmatic identifier as text");
        ActiveXObject::push(ctx, ActiveXObject::create(engine_string(ctx, 0)));
        return 1;
    });
}

// Prefers the description the server left, then a fixed text for unregistered identifiers, then
// the standard text for the HRESULT.
std::string creation_failure(const std::string& progid, HRESULT hr)
{
    std::string reason;
    com::ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) == S_OK && info) {
        com::Bstr description;
        if (SUCCEEDED(info->GetDescription(description.put())))
            reason = description.to_utf8();
    }
    if (reason.empty()) {
        if (hr == CO_E_CLASSSTRING || hr == REGDB_E_CLASSNOTREG)
            reason = "no class is registered under this programmatic identifier";
        else
            reason = AutomationError::standard_text(hr);
    }
    return "Automation server can't create object \"" + js_to_utf8(progid) + "\": " + reason;
}

} // namespace

// Builds the one handler object every proxy shares and stores it in the heap stash; push depends
// on this having run for the context.
void ActiveXObject::install(duk_context* ctx)
{
    VariantConversion::install(ctx);

    duk_push_heap_stash(ctx);
    duk_push_object(ctx);
    duk_push_c_function(ctx, get_trap, 3);
    duk_put_prop_string(ctx, -2, "get");
    duk_push_c_function(ctx, set_trap, 4);
    duk_put_prop_string(ctx, -2, "set");
    duk_push_c_function(ctx, has_trap, 2);
    duk_put_prop_string(ctx, -2, "has");
    duk_push_c_function(ctx, delete_trap, 2);
    duk_put_prop_string(ctx, -2, "deleteProperty");
    duk_put_prop_string(ctx, -2, handler_key);
    duk_pop(ctx);

    duk_push_c_function(ctx, construct, 2);
    duk_put_global_string(ctx, "ActiveXObject");
}

void ActiveXObject::push(duk_context* ctx, com::ComPtr<IDispatch> object)
{
    // The entry is registered first, so the pointer on the target always refers to an entry the
    // table holds.
    DispatchObject* entry = ScriptHost::from(ctx).objects().add(std::move(object));
    const duk_idx_t target = duk_push_object(ctx);
    duk_push_pointer(ctx, entry);
    define_hidden(ctx, target, entry_key);
    duk_push_c_function(ctx, finalize_target, 2);
    duk_set_finalizer(ctx, target);
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, handler_key);
    duk_remove(ctx, -2);
    // Consumes target and handler, leaving only the proxy on the stack.
    duk_push_proxy(ctx, 0);
}

IDispatch* ActiveXObject::dispatch_of(duk_context* ctx, duk_idx_t index)
{
    DispatchObject* object = entry_of_value(ctx, index);
    // Null for values that are not wrapped automation objects and for objects already released.
    return object ? object->get() : nullptr;
}

com::ComPtr<IDispatch> ActiveXObject::create(const std::string& progid)
{
    const std::u16string id = js_to_utf16(progid);
    // Cleared first, so creation_failure reads only error information this creation left.
    SetErrorInfo(0, nullptr);
    CLSID clsid {};
    HRESULT hr = CLSIDFromProgID(id.c_str(), &clsid);
    if (FAILED(hr))
        throw AutomationError(hr, creation_failure(progid, hr));
    com::ComPtr<IDispatch> object;
    // Only in-process servers are created.
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.put_void());
    if (FAILED(hr) || !object) {
        // A success that still leaves no object is reported as E_NOINTERFACE.
        const HRESULT code = FAILED(hr) ? hr : E_NOINTERFACE;
        throw AutomationError(code, creation_failure(progid, code));
    }
    return object;
}

} // namespace tavlo::script
