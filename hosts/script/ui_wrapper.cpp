/*
 * Builds the Proxy objects that stand for TavloUI controls and sends every property read, write
 * and method call to UiMembers. push() gives each proxy a target that holds the control's number
 * and kind, plus one handler shared through the heap stash. trap_get and trap_set look the name up
 * for the target's kind. Methods become functions cached on the target, and each call finds its
 * control again through the registry. When a control is gone, reading or writing its properties
 * and calling its methods throw, but reading a method name still works.
 */
#include "hosts/script/ui_wrapper.h"

#include <string>

#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/script_ui.h"
#include "hosts/script/ui_members.h"
#include "platform/ui/control.h"

namespace tavlo::script {

namespace {

// Hidden keys: scripts cannot name them, and proxies pass them to the target.
constexpr const char* id_key = "\xFF"
                               "tavloUiId";
constexpr const char* kind_key = "\xFF"
                                 "tavloUiKind";
constexpr const char* handler_key = "\xFF"
                                    "tavloUiProxyHandler";
constexpr const char* method_target_key = "\xFF"
                                          "tavloUiTarget";
const std::string method_cache_prefix = "\xFF"
                                        "tavloUiMethod:";

std::string engine_string(duk_context* ctx, duk_idx_t index)
{
    duk_size_t length = 0;
    const char* text = duk_get_lstring(ctx, index, &length);
    // A value that is not a string gives an empty string instead of a null pointer.
    return text ? std::string(text, length) : std::string();
}

bool is_name(duk_context* ctx, duk_idx_t index)
{
    // Hidden keys count as symbols here, so they and real symbols skip member lookup and go
    // straight to the target.
    return duk_is_string(ctx, index) && !duk_is_symbol(ctx, index);
}

unsigned kind_of_target(duk_context* ctx, duk_idx_t target)
{
    duk_get_prop_string(ctx, target, kind_key);
    const unsigned kind = duk_get_uint(ctx, -1);
    duk_pop(ctx);
    return kind;
}

// The control a target stands for (null for TavloUI); throws when it is gone.
ui::Control* control_of_target(duk_context* ctx, duk_idx_t target)
{
    if (kind_of_target(ctx, target) == ukGlobal)
        return nullptr;
    const std::int64_t id = UiWrapper::id_of(ctx, target);
    // The registry never gives ids of 0 or less, so such an id cannot name a control.
    ui::Control* control = id > 0 ? ScriptUi::from(ctx).objects().find(id) : nullptr;
    if (control == nullptr)
        throw AutomationError(E_UNEXPECTED, "The window or control no longer exists");
    return control;
}

AutomationError unknown_name(const std::string& name)
{
    return AutomationError(
        DISP_E_UNKNOWNNAME, AutomationError::standard_text(DISP_E_UNKNOWNNAME) + ": " + js_to_utf8(name));
}

duk_ret_t call_method(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        const UiMember& member = UiMembers::at(duk_get_current_magic(ctx));
        // The magic is the member's table index set by push_method. The whole stack is the
        // arguments, so count is taken before anything is pushed.
        const duk_idx_t count = duk_get_top(ctx);
        duk_push_current_function(ctx);
        duk_get_prop_string(ctx, -1, method_target_key);
        ui::Control* control = control_of_target(ctx, -1);
        // Both the function and its target are popped, so the member again sees only its
        // arguments.
        duk_pop_2(ctx);
        UiMemberCall call { ctx, ScriptUi::from(ctx), control, 0, count };
        return member.method(call);
    });
}

// Pushes the method's function, made once per object so that reading it
// twice gives the same function; it stays bound to its object.
void push_method(duk_context* ctx, duk_idx_t target, const UiMember& member)
{
    const std::string cache = method_cache_prefix + member.name;
    if (duk_get_prop_lstring(ctx, target, cache.data(), cache.size()))
        return;
    // A miss still pushes undefined, and this pop removes it.
    duk_pop(ctx);
    duk_push_c_function(ctx, call_method, DUK_VARARGS);
    duk_set_magic(ctx, -1, UiMembers::index_of(member));
    duk_push_string(ctx, "name");
    duk_push_string(ctx, member.name);
    // FORCE is needed because a function's own name property is not writable.
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
    duk_dup(ctx, target);
    duk_put_prop_string(ctx, -2, method_target_key);
    // A copy goes into the cache on the target, and the function stays on top as the result.
    duk_dup(ctx, -1);
    duk_put_prop_lstring(ctx, target, cache.data(), cache.size());
}

// get(target, key, receiver)
duk_ret_t trap_get(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&]() -> duk_ret_t {
        if (!is_name(ctx, 1)) {
            duk_dup(ctx, 1);
            duk_get_prop(ctx, 0);
            return 1;
        }
        const std::string name = engine_string(ctx, 1);
        if (const UiMember* member = UiMembers::find(kind_of_target(ctx, 0), name)) {
            // Methods are returned without touching the control, so a method of a closed window
            // can still be read and only throws when it is called.
            if (member->method != nullptr) {
                push_method(ctx, 0, *member);
                return 1;
            }
            UiMemberCall call { ctx, ScriptUi::from(ctx), control_of_target(ctx, 0), 0, 0 };
            member->get(call);
            return 1;
        }
        // What every object has (toString, valueOf, the constants of TavloUI).
        duk_dup(ctx, 1);
        // duk_has_prop consumes the duplicated key and also walks the target's prototype chain.
        if (duk_has_prop(ctx, 0)) {
            duk_dup(ctx, 1);
            duk_get_prop(ctx, 0);
            return 1;
        }
        // Probed by JSON.stringify; its absence is no error.
        if (name == "toJSON") {
            duk_push_undefined(ctx);
            return 1;
        }
        throw unknown_name(name);
    });
}

// set(target, key, value, receiver)
duk_ret_t trap_set(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&]() -> duk_ret_t {
        if (!is_name(ctx, 1)) {
            duk_dup(ctx, 1);
            duk_dup(ctx, 2);
            duk_put_prop(ctx, 0);
            duk_push_true(ctx);
            return 1;
        }
        const std::string name = engine_string(ctx, 1);
        const UiMember* member = UiMembers::find(kind_of_target(ctx, 0), name);
        if (member == nullptr || member->set == nullptr) {
            duk_dup(ctx, 1);
            // A name that is not a member but exists on the target, such as a TavloUI constant or
            // toString, is reported as read-only rather than unknown. A member without a setter is
            // reported the same way.
            if (member == nullptr && !duk_has_prop(ctx, 0))
                throw unknown_name(name);
            throw AutomationError(
                DISP_E_MEMBERNOTFOUND, "The property " + js_to_utf8(name) + " is read-only");
        }
        // value is 2 because the trap's arguments are target, key, value and receiver.
        UiMemberCall call { ctx, ScriptUi::from(ctx), control_of_target(ctx, 0), 2, 0 };
        member->set(call);
        // Returning true tells the Proxy that the assignment succeeded.
        duk_push_true(ctx);
        return 1;
    });
}

void push_handler(duk_context* ctx)
{
    duk_push_heap_stash(ctx);
    // The handler is made once per heap and shared by all proxies.
    if (!duk_get_prop_string(ctx, -1, handler_key)) {
        duk_pop(ctx);
        duk_push_object(ctx);
        duk_push_c_function(ctx, trap_get, 3);
        duk_put_prop_string(ctx, -2, "get");
        duk_push_c_function(ctx, trap_set, 4);
        duk_put_prop_string(ctx, -2, "set");
        duk_dup(ctx, -1);
        duk_put_prop_string(ctx, -3, handler_key);
    }
    // Leaves only the handler, dropping the stash beneath it.
    duk_remove(ctx, -2);
}

void define_constant(duk_context* ctx, const char* name, int value)
{
    duk_push_string(ctx, name);
    duk_push_int(ctx, value);
    // The constants are not writable, so trap_set reports them as read-only.
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE);
}

} // namespace

void UiWrapper::push(duk_context* ctx, std::int64_t id, unsigned kind)
{
    duk_push_object(ctx);
    duk_push_number(ctx, static_cast<double>(id));
    duk_put_prop_string(ctx, -2, id_key);
    duk_push_uint(ctx, kind);
    duk_put_prop_string(ctx, -2, kind_key);
    if (kind == ukGlobal) {
        // Modal results, message box buttons, mouse buttons and shift keys under
        // their classic names.
        const std::pair<const char*, int> constants[] = { { "mrNone", 0 }, { "mrOk", 1 }, { "mrCancel", 2 },
            { "mrAbort", 3 }, { "mrRetry", 4 }, { "mrIgnore", 5 }, { "mrYes", 6 }, { "mrNo", 7 },
            { "mrClose", 8 }, { "mbOK", 0 }, { "mbOKCancel", 1 }, { "mbYesNo", 4 }, { "mbLeft", 0 },
            { "mbRight", 1 }, { "mbMiddle", 2 }, { "ssShift", 1 }, { "ssAlt", 2 }, { "ssCtrl", 4 } };
        for (const auto& [name, value] : constants)
            define_constant(ctx, name, value);
    }
    push_handler(ctx);
    // duk_push_proxy takes the target at -2 and the handler at -1 and leaves the proxy in their
    // place.
    duk_push_proxy(ctx, 0);
}

std::int64_t UiWrapper::id_of(duk_context* ctx, duk_idx_t index)
{
    if (!duk_is_object(ctx, index))
        return -1;
    duk_get_prop_string(ctx, index, id_key);
    // On a proxy this read goes through trap_get, whose symbol path forwards the hidden key to the
    // target. A fractional number is truncated toward zero.
    const std::int64_t id = duk_is_number(ctx, -1) ? static_cast<std::int64_t>(duk_get_number(ctx, -1)) : -1;
    duk_pop(ctx);
    return id;
}

} // namespace tavlo::script
