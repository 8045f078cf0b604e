/*
 * Owns the duktape heap, the registry of automation objects and the event connections. The
 * constructor stores the host's address, a quit-signal object and an errThrow hook in the engine.
 * run installs the globals, compiles and calls the script, then reports any error that
 * end_with_error left pending. Ending is a flag: request_quit sets it once, and from then on guard
 * and call_from_outside stop running script code and unwind with the quit signal. shut_down
 * disconnects sinks before releasing objects and destroying the heap.
 */
#include "hosts/script/script_host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "hosts/script/active_x_object.h"
#include "hosts/script/connection_list.h"
#include "hosts/script/dispatch_registry.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_source.h"
#include "hosts/script/wscript_object.h"

namespace tavlo::script {

namespace {

// Hidden keys ("\xFF" first): scripts cannot name them.
constexpr const char* host_key = "\xFF"
                                 "tavloHost";
constexpr const char* quit_key = "\xFF"
                                 "tavloQuit";
constexpr const char* pending_key = "\xFF"
                                    "tavloPendingError";

// What report_uncaught prints, read from an error value inside a protected
// call: a script may have replaced `message` with a throwing getter.
// In: [value]. Out: [line, text].
duk_ret_t describe_error(duk_context* ctx, void*)
{
    // A protected call works on the caller's frame: index from the top.
    const duk_idx_t value = duk_get_top_index(ctx);
    // For an Error the result is [line, text]; any other value gives [undefined, its string].
    if (duk_is_error(ctx, value)) {
        duk_get_prop_string(ctx, value, "lineNumber");
        duk_get_prop_string(ctx, value, "name");
        duk_get_prop_string(ctx, value, "message");
        duk_get_prop_string(ctx, value, "number");
        // [value, line, name, message, number]
        const bool automation = duk_is_number(ctx, -1);
        duk_pop(ctx);
        // Converting may call script-defined toString methods, which is why this runs inside a
        // protected call.
        duk_to_string(ctx, value + 3);
        duk_to_string(ctx, value + 2);
        // Automation errors and plain Errors read as their message; the
        // engine's own kinds keep their name ("TypeError: ...").
        const char* name = duk_get_string(ctx, value + 2);
        // A non-automation error whose name is not "Error" gets "name: message", for example
        // "TypeError: x is not defined"; otherwise the name is removed.
        if (!automation && std::string_view(name) != "Error") {
            duk_push_string(ctx, ": ");
            duk_insert(ctx, value + 3);
            duk_concat(ctx, 3);
        } else {
            duk_remove(ctx, value + 2);
        }
        return 2;
    }
    // A plain throw such as `throw "oops"` has no line here; the caller uses the line that
    // on_throw recorded.
    duk_push_undefined(ctx);
    duk_dup(ctx, value);
    duk_to_string(ctx, -1);
    return 2;
}

// The engine puts a compile error's line into its message as " (line N)".
int take_line_suffix(std::string& message)
{
    const std::string marker = " (line ";
    const auto at = message.rfind(marker);
    if (at == std::string::npos || message.back() != ')')
        return 0;
    const std::string digits = message.substr(at + marker.size(), message.size() - at - marker.size() - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    message.erase(at);
    return std::atoi(digits.c_str());
}

} // namespace

ScriptHost::ScriptHost()
    : m_objects(std::make_unique<DispatchRegistry>())
    , m_connections(std::make_unique<ConnectionList>())
    , m_wait([](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); })
{
    // on_fatal is passed as the engine's fatal handler.
    m_ctx = duk_create_heap(nullptr, nullptr, nullptr, this, &ScriptHost::on_fatal);
    if (m_ctx == nullptr)
        throw std::runtime_error("cannot create the script engine");
    duk_push_heap_stash(m_ctx);
    duk_push_pointer(m_ctx, this);
    // from() reads the host back from this stash key.
    duk_put_prop_string(m_ctx, -2, host_key);
    // A unique object that WScript.Quit throws to unwind the script.
    duk_push_object(m_ctx);
    duk_put_prop_string(m_ctx, -2, quit_key);
    duk_pop(m_ctx);

    // Duktape.errThrow is called with each value about to be thrown; on_throw uses it to record
    // lines.
    duk_get_global_string(m_ctx, "Duktape");
    duk_push_c_function(m_ctx, &ScriptHost::on_throw, 1);
    duk_put_prop_string(m_ctx, -2, "errThrow");
    duk_pop(m_ctx);
}

ScriptHost::~ScriptHost()
{
    shut_down();
}

void ScriptHost::shut_down()
{
    // Returns at once on a second call, because the heap is already gone.
    if (m_ctx == nullptr)
        return;
    // Sinks go first so that no event reaches a half-destroyed engine; then
    // every automation object is released while the runtime is still up.
    m_connections->disconnect_all();
    m_objects->release_all();
    duk_destroy_heap(m_ctx);
    m_ctx = nullptr;
    // A second pass releases any entry added after the first pass, while the heap was being
    // destroyed.
    m_objects->release_all();
}

ScriptHost& ScriptHost::from(duk_context* ctx)
{
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, host_key);
    auto* host = static_cast<ScriptHost*>(duk_get_pointer(ctx, -1));
    // Pops the stash and the pointer, so the stack is left as it was.
    duk_pop_2(ctx);
    return *host;
}

void ScriptHost::register_global(std::string name, GlobalBuilder build)
{
    m_globals.emplace_back(std::move(name), std::move(build));
}

void ScriptHost::install_builtins()
{
    ActiveXObject::install(m_ctx);
    WScriptObject::push(*this, m_ctx);
    duk_put_global_string(m_ctx, "WScript");
    for (auto& [name, build] : m_globals) {
        const duk_idx_t top = duk_get_top(m_ctx);
        build(*this, m_ctx);
        // A builder that pushes nothing or several values throws logic_error naming the global.
        if (duk_get_top(m_ctx) != top + 1)
            throw std::logic_error("a global builder must push exactly one value: " + name);
        // Builders run after the built-ins, so a builder using a built-in's name replaces it.
        duk_put_global_string(m_ctx, name.c_str());
    }
}

int ScriptHost::run(const std::filesystem::path& script, const std::vector<std::string>& arguments)
{
    m_script = script;
    m_arguments = arguments;
    install_builtins();

    std::string source;
    try {
        source = ScriptSource::load(script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", script.string().c_str(), error.what());
        return 1;
    }

    m_call_sites = CallSites(source);
    const std::string file_name = script.string();
    duk_push_string(m_ctx, utf8_to_js(file_name).c_str());
    // Compiling pops the file name and pushes either the function or the compile error.
    if (duk_pcompile_lstring_filename(m_ctx, 0, source.data(), source.size()) != 0) {
        // The line of a compile error is taken from its " (line N)" suffix.
        report_uncaught(-1);
        duk_pop(m_ctx);
        return 1;
    }
    const bool failed = duk_pcall(m_ctx, 0) != DUK_EXEC_SUCCESS;
    // While quitting, the thrown value is either the quit signal or ends the script through a
    // pending error, reported below.
    if (failed && !m_quitting)
        report_uncaught(-1);
    duk_pop(m_ctx);
    duk_push_heap_stash(m_ctx);
    // The error recorded by end_with_error is reported only now, after the engine has unwound to
    // the top.
    if (duk_get_prop_string(m_ctx, -1, pending_key))
        report_uncaught(-1);
    duk_pop_2(m_ctx);
    std::fflush(stdout);
    // A quit code wins over failure: an error in an event handler sets quit code 1 through
    // end_with_error, and WScript.Quit(3) gives 3.
    return m_quitting ? m_quit_code : (failed ? 1 : 0);
}

void ScriptHost::set_wait_handler(WaitHandler handler)
{
    m_wait = std::move(handler);
}

void ScriptHost::wait(int milliseconds)
{
    // A zero or negative wait returns at once.
    if (milliseconds > 0)
        m_wait(milliseconds);
}

namespace {

// In: [function, this, args...]. Out: [result].
duk_ret_t call_method_raw(duk_context* ctx, void* udata)
{
    const auto nargs = *static_cast<duk_idx_t*>(udata);
    duk_call_method(ctx, nargs);
    return 1;
}

} // namespace

bool ScriptHost::call_from_outside(duk_idx_t nargs)
{
    if (m_quitting) {
        // Pops the function, this and the arguments, then pushes undefined, so the stack has the
        // same shape as after a successful call.
        duk_pop_n(m_ctx, nargs + 2);
        duk_push_undefined(m_ctx);
        return false;
    }
    if (duk_safe_call(m_ctx, call_method_raw, &nargs, nargs + 2, 1) == DUK_EXEC_SUCCESS)
        return true;
    // An error thrown while already quitting is not recorded as a pending error.
    if (!m_quitting)
        end_with_error(-1);
    duk_pop(m_ctx);
    duk_push_undefined(m_ctx);
    return false;
}

void ScriptHost::request_quit(int code)
{
    // Only the first request counts: Quit(3) followed by an error still exits with 3.
    if (m_quitting)
        return;
    m_quitting = true;
    m_quit_code = code;
}

void ScriptHost::end_with_error(duk_idx_t index)
{
    // Only the first error is kept.
    if (m_quitting)
        return;
    // Normalizing is needed because pushing the stash shifts any index counted from the top.
    index = duk_normalize_index(m_ctx, index);
    duk_push_heap_stash(m_ctx);
    duk_dup(m_ctx, index);
    duk_put_prop_string(m_ctx, -2, pending_key);
    duk_pop(m_ctx);
    request_quit(1);
}

void ScriptHost::push_quit_signal()
{
    duk_push_heap_stash(m_ctx);
    duk_get_prop_string(m_ctx, -1, quit_key);
    duk_remove(m_ctx, -2);
}

void ScriptHost::report_uncaught(duk_idx_t index)
{
    duk_dup(m_ctx, index);
    push_quit_signal();
    // The quit signal is a unique object, so strict equality identifies it; it is never printed.
    const bool is_quit = duk_strict_equals(m_ctx, -1, -2) != 0;
    duk_pop(m_ctx);
    if (is_quit) {
        duk_pop(m_ctx);
        return;
    }
    int line = 0;
    std::string message = "uncaught exception";
    // The protected call consumes the copy and leaves two values whether it succeeds or fails; the
    // pop below removes them in both cases.
    if (duk_safe_call(m_ctx, describe_error, nullptr, 1, 2) == DUK_EXEC_SUCCESS) {
        // A line that is not a number falls back to the line on_throw recorded for plain throws.
        line = duk_is_number(m_ctx, -2) ? duk_get_int(m_ctx, -2) : m_last_plain_throw_line;
        message = js_to_utf8(duk_get_string(m_ctx, -1));
    }
    duk_pop_2(m_ctx);
    // The suffix is always removed from the message, but its line is used only when no other line
    // was found.
    if (const int suffix_line = take_line_suffix(message); suffix_line > 0 && line == 0)
        line = suffix_line;
    // Flushing stdout first makes the script's output appear before the error.
    std::fflush(stdout);
    std::fprintf(stderr, "%s(%d): %s\n", m_script.string().c_str(), line, message.c_str());
    std::fflush(stderr);
}

void ScriptHost::push_error(duk_context* ctx, const AutomationError& error)
{
    const std::string message = utf8_to_js(error.what());
    // No file name: the engine then blames the script line that made the call.
    duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", message.c_str());
    // description and number are writable and configurable but not enumerable.
    duk_push_string(ctx, "description");
    duk_push_string(ctx, message.c_str());
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    duk_push_string(ctx, "number");
    duk_push_int(ctx, error.code());
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_CONFIGURABLE);
}

duk_ret_t ScriptHost::on_throw(duk_context* ctx)
{
    // Runs for every value about to be thrown. Error objects carry their
    // line; for anything else remember the line of the nearest script frame.
    if (!duk_is_error(ctx, 0)) {
        ScriptHost& host = from(ctx);
        // Level -1 is this hook itself. The walk goes outward through at most 63 callers and skips
        // native frames, so a throw from a C function is charged to the script line that called
        // it.
        for (duk_int_t level = -2; level >= -64; --level) {
            duk_inspect_callstack_entry(ctx, level);
            if (duk_is_undefined(ctx, -1)) {
                duk_pop(ctx);
                break;
            }
            duk_get_prop_string(ctx, -1, "function");
            const bool native = duk_is_c_function(ctx, -1) != 0;
            duk_get_prop_string(ctx, -2, "lineNumber");
            const int line = duk_get_int(ctx, -1);
            duk_pop_3(ctx);
            if (!native) {
                host.m_last_plain_throw_line = line;
                break;
            }
        }
    }
    // errThrow replaces the thrown value with its return value, so the original is returned
    // unchanged.
    duk_dup(ctx, 0);
    return 1;
}

void ScriptHost::on_fatal(void*, const char* message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "tavlo-script: fatal script engine error: %s\n", message ? message : "(unknown)");
    std::fflush(stderr);
    // A fatal handler must not return to the engine, so the process aborts.
    std::abort();
}

} // namespace tavlo::script
