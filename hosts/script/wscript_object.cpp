/*
 * Builds the script-visible WScript object: console output, quitting, sleeping, arguments,
 * automation object creation and event connection, and script name values. Each member is a
 * Duktape C function wrapped in ScriptHost::guard, which turns AutomationError, ScriptThrow and
 * QuitSignal into script results. Argument text is joined inside a protected call because coercion
 * can run script code. define_value puts every property on with defineProperty semantics, and push
 * assembles the object with it one value at a time.
 */
#include "hosts/script/wscript_object.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "hosts/script/active_x_object.h"
#include "hosts/script/connection_list.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"

namespace tavlo::script {

namespace {

// Every argument to text, joined by a space. Coercion may run script code
// (toString), so it happens inside a protected call. In: [args...]. Out: [text].
duk_ret_t join_arguments(duk_context* ctx, void* udata)
{
    // A protected call works on the caller's frame: index from the top.
    const duk_idx_t count = *static_cast<duk_idx_t*>(udata);
    // The arguments are the top count values; they are coerced to strings in place.
    const duk_idx_t first = duk_get_top(ctx) - count;
    for (duk_idx_t i = 0; i < count; ++i)
        duk_to_string(ctx, first + i);
    // The separator goes below the first argument, as duk_join wants it; joining (1, "a") gives "1
    // a", and no arguments give "".
    duk_push_string(ctx, " ");
    duk_insert(ctx, first);
    duk_join(ctx, count);
    return 1;
}

// The text of all arguments, as UTF-8; a throwing toString is rethrown as is.
std::string arguments_text(duk_context* ctx)
{
    duk_idx_t count = duk_get_top(ctx);
    // The safe call takes all count arguments and leaves one result; on an error that result is
    // the thrown value, which ScriptThrow passes up unchanged.
    if (duk_safe_call(ctx, join_arguments, &count, count, 1) != DUK_EXEC_SUCCESS)
        throw ScriptThrow {};
    std::string text = js_to_utf8(duk_get_string(ctx, -1));
    duk_pop(ctx);
    return text;
}

void write_text(std::FILE* stream, const std::string& text, bool new_line)
{
    // stdout is flushed before writing stderr so text keeps its order when both go to one
    // terminal; each write is flushed too.
    if (stream == stderr)
        std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stream);
    if (new_line)
        std::fputc('\n', stream);
    std::fflush(stream);
}

// Undefined gives the fallback, true -1 and false 0 as automation booleans; other numbers are
// truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
int integer_argument(duk_context* ctx, duk_idx_t index, int fallback, const char* what)
{
    if (duk_is_undefined(ctx, index))
        return fallback;
    if (duk_is_boolean(ctx, index))
        return duk_get_boolean(ctx, index) ? -1 : 0;
    if (!duk_is_number(ctx, index))
        throw AutomationError(
            DISP_E_TYPEMISMATCH, std::string("Type mismatch: ") + what + " must be a number");
    const double value = duk_get_number(ctx, index);
    // NaN and values beyond int are refused before the cast, which would otherwise be undefined.
    if (std::isnan(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        throw AutomationError(DISP_E_OVERFLOW, std::string("Overflow: ") + what + " is out of range");
    return static_cast<int>(value);
}

IDispatch* object_argument(duk_context* ctx, duk_idx_t index, const char* member)
{
    IDispatch* object = ActiveXObject::dispatch_of(ctx, index);
    if (object == nullptr)
        throw AutomationError(DISP_E_TYPEMISMATCH,
            std::string("Type mismatch: WScript.") + member + " needs an automation object");
    return object;
}

std::string text_argument(duk_context* ctx, duk_idx_t index, const char* member)
{
    // duk_get_string does not coerce: a number or object argument is refused, not turned into
    // text.
    const char* text = duk_get_string(ctx, index);
    if (text == nullptr)
        throw AutomationError(
            DISP_E_TYPEMISMATCH, std::string("Type mismatch: WScript.") + member + " needs a text argument");
    return text;
}

duk_ret_t echo(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        write_text(stdout, arguments_text(ctx), true);
        return 0;
    });
}

duk_ret_t quit(duk_context* ctx)
{
    // The return type is spelled out because the body only throws: QuitSignal unwinds the script
    // after the exit code is recorded.
    return ScriptHost::guard(ctx, [&]() -> duk_ret_t {
        const int code = integer_argument(ctx, 0, 0, "the exit code");
        ScriptHost::from(ctx).request_quit(code);
        throw QuitSignal {};
    });
}

duk_ret_t sleep(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        ScriptHost::from(ctx).wait(integer_argument(ctx, 0, 0, "the time to sleep"));
        return 0;
    });
}

duk_ret_t create_object(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        const std::string progid = text_argument(ctx, 0, "CreateObject");
        const std::string prefix
            = duk_is_undefined(ctx, 1) ? std::string() : text_argument(ctx, 1, "CreateObject");
        auto object = ActiveXObject::create(progid);
        if (!prefix.empty())
            ScriptHost::from(ctx).connections().connect(ScriptHost::from(ctx), object.get(), prefix);
        ActiveXObject::push(ctx, std::move(object));
        return 1;
    });
}

duk_ret_t connect_object(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        IDispatch* object = object_argument(ctx, 0, "ConnectObject");
        const std::string prefix = text_argument(ctx, 1, "ConnectObject");
        ScriptHost& host = ScriptHost::from(ctx);
        host.connections().connect(host, object, prefix);
        return 0;
    });
}

duk_ret_t disconnect_object(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        ScriptHost::from(ctx).connections().disconnect(object_argument(ctx, 0, "DisconnectObject"));
        return 0;
    });
}

// WScript.Arguments(i), WScript.Arguments.Item(i).
duk_ret_t argument_item(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        const auto& arguments = ScriptHost::from(ctx).arguments();
        // A missing index falls back to -1, so it reports the out-of-range error with the argument
        // count.
        const int index = integer_argument(ctx, 0, -1, "the argument index");
        if (index < 0 || static_cast<std::size_t>(index) >= arguments.size())
            throw AutomationError(DISP_E_BADINDEX,
                "Subscript out of range: the script has " + std::to_string(arguments.size())
                    + " argument(s)");
        duk_push_string(ctx, utf8_to_js(arguments[index]).c_str());
        return 1;
    });
}

duk_ret_t argument_count(duk_context* ctx)
{
    duk_push_uint(ctx, static_cast<duk_uint_t>(ScriptHost::from(ctx).arguments().size()));
    return 1;
}

// Stack in: [object value]; out: [object]. The name is slid under the value so defineProperty
// finds the object at -3.
void define_value(duk_context* ctx, const char* name)
{
    // Defined rather than assigned: a setter a script put on Object.prototype
    // must not run (or throw) here.
    duk_push_string(ctx, name);
    duk_insert(ctx, -2);
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE | DUK_DEFPROP_SET_ENUMERABLE);
}

void define_function(duk_context* ctx, const char* name, duk_c_function function, duk_idx_t nargs)
{
    duk_push_c_function(ctx, function, nargs);
    define_value(ctx, name);
}

// Arguments is a function, so WScript.Arguments(i) works, and also carries length, index
// properties 0..n-1, Item and Count; FORCE lets length replace the function's own.
void push_arguments(ScriptHost& host, duk_context* ctx)
{
    duk_push_c_function(ctx, argument_item, 1);
    const auto& arguments = host.arguments();
    duk_push_uint(ctx, static_cast<duk_uint_t>(arguments.size()));
    define_value(ctx, "length");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        duk_push_string(ctx, utf8_to_js(arguments[i]).c_str());
        define_value(ctx, std::to_string(i).c_str());
    }
    define_function(ctx, "Item", argument_item, 1);
    define_function(ctx, "Count", argument_count, 0);
}

// One body serves Write and WriteLine on both streams; the template flags choose the stream and
// the trailing newline.
template <bool ToStderr, bool NewLine> duk_ret_t stream_write(duk_context* ctx)
{
    return ScriptHost::guard(ctx, [&] {
        write_text(ToStderr ? stderr : stdout, arguments_text(ctx), NewLine);
        return 0;
    });
}

template <bool ToStderr> void push_stream(duk_context* ctx)
{
    duk_push_object(ctx);
    define_function(ctx, "Write", stream_write<ToStderr, false>, DUK_VARARGS);
    define_function(ctx, "WriteLine", stream_write<ToStderr, true>, DUK_VARARGS);
}

} // namespace

void WScriptObject::push(ScriptHost& host, duk_context* ctx)
{
    // Each define_value pops its value, so the new object stays on top for the next member.
    duk_push_object(ctx);
    define_function(ctx, "Echo", echo, DUK_VARARGS);
    define_function(ctx, "Quit", quit, 1);
    define_function(ctx, "Sleep", sleep, 1);
    define_function(ctx, "CreateObject", create_object, 2);
    define_function(ctx, "ConnectObject", connect_object, 2);
    define_function(ctx, "DisconnectObject", disconnect_object, 1);
    push_arguments(host, ctx);
    define_value(ctx, "Arguments");
    push_stream<false>(ctx);
    define_value(ctx, "StdOut");
    push_stream<true>(ctx);
    define_value(ctx, "StdErr");

    const std::filesystem::path& script = host.script_path();
    // On failure absolute returns an empty path, so ScriptFullName becomes "" and no error is
    // raised.
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(script, ignored);
    duk_push_string(ctx, utf8_to_js(full.string()).c_str());
    define_value(ctx, "ScriptFullName");
    // ScriptName is only the last path component of the path as given.
    duk_push_string(ctx, utf8_to_js(script.filename().string()).c_str());
    define_value(ctx, "ScriptName");
    duk_push_string(ctx, "Tavlo Script Host");
    define_value(ctx, "Name");
}

} // namespace tavlo::script
