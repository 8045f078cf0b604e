#pragma once
// The script host: one duktape heap running one host script, the way Windows
// Script Host runs JScript. It owns the engine, the automation objects the
// script holds and the event connections, and it is the place where other
// parts of the host (the window and modal-driver support of the UI kit) add
// their own global objects before the script runs.
//
// Error discipline: duktape reports script errors by longjmp, which must never
// cross a C++ frame that owns resources. Native functions therefore run their
// body through guard(): the body works with ordinary C++ exceptions and RAII,
// and only after every C++ object is gone does guard() hand an error to the
// engine.

#include <duktape.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/script/automation_error.h"
#include "hosts/script/call_sites.h"

namespace tavlo::script {

class DispatchRegistry;
class ConnectionList;

// Thrown by C++ code when the value on top of the engine's stack is a script
// error to be rethrown as it is (for example an exception raised by a script
// getter while the host read a value).
struct ScriptThrow { };

// Thrown when the script asked to end (WScript.Quit) or must end (an uncaught
// error inside an event handler); the engine unwinds to the top level.
struct QuitSignal { };

class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // Adds a global value: `build` pushes exactly one value onto the stack.
    // Builders run in registration order when run() starts, after the
    // built-in globals (ActiveXObject, WScript), so they may replace them.
    using GlobalBuilder = std::function<void(ScriptHost& host, duk_context* ctx)>;
    void register_global(std::string name, GlobalBuilder build);

    // Runs the script file with its arguments and returns the exit code:
    // 0 after a normal end, the WScript.Quit code, or 1 after an uncaught
    // error (reported on stderr as "<script>(<line>): <message>").
    int run(const std::filesystem::path& script, const std::vector<std::string>& arguments);

    duk_context* context() const { return m_ctx; }
    static ScriptHost& from(duk_context* ctx);

    const std::filesystem::path& script_path() const { return m_script; }
    const std::vector<std::string>& arguments() const { return m_arguments; }
    // The member names the script's source calls (see CallSites).
    const CallSites& call_sites() const { return m_call_sites; }

    // WScript.Sleep waits through this handler; a host with windows replaces
    // it with a wait that keeps dispatching its messages and events.
    using WaitHandler = std::function<void(int milliseconds)>;
    void set_wait_handler(WaitHandler handler);
    void wait(int milliseconds);

    // Calls a script function from outside the script's own flow (an event,
    // a modal driver): stack [function, this, args...] -> [result]. An
    // uncaught error ends the script as end_with_error() does; the return
    // value then is false and the result slot holds undefined. Nothing is
    // called once the script is ending.
    bool call_from_outside(duk_idx_t nargs);

    // Ends the script with `code` at the next point where the engine can unwind.
    void request_quit(int code);
    bool quitting() const { return m_quitting; }

    // Ends the script with exit code 1 because of the error value at
    // `index`, which is reported once the engine has unwound to the top
    // (deep inside nested calls there may be no room left to describe it).
    void end_with_error(duk_idx_t index);

    // Prints the error value at `index` as an uncaught script error.
    void report_uncaught(duk_idx_t index);

    DispatchRegistry& objects() { return *m_objects; }
    ConnectionList& connections() { return *m_connections; }

    // Runs the body of a native function; see the error discipline above.
    template <typename Body> static duk_ret_t guard(duk_context* ctx, Body&& body);

    // Pushes an Error carrying the automation error's message, description and number.
    static void push_error(duk_context* ctx, const AutomationError& error);
    // Pushes the value WScript.Quit throws to unwind the script.
    void push_quit_signal();

private:
    static duk_ret_t on_throw(duk_context* ctx);
    static void on_fatal(void* udata, const char* message);
    void install_builtins();
    void shut_down();

    duk_context* m_ctx = nullptr;
    std::unique_ptr<DispatchRegistry> m_objects;
    std::unique_ptr<ConnectionList> m_connections;
    std::vector<std::pair<std::string, GlobalBuilder>> m_globals;
    WaitHandler m_wait;
    std::filesystem::path m_script;
    std::vector<std::string> m_arguments;
    CallSites m_call_sites;
    bool m_quitting = false;
    int m_quit_code = 0;
    // Line of the last throw of a value that is not an Error object: such
    // values carry no line of their own.
    int m_last_plain_throw_line = 0;
};

template <typename Body> duk_ret_t ScriptHost::guard(duk_context* ctx, Body&& body)
{
    bool rethrow = false;
    duk_ret_t result = 0;
    {
        ScriptHost& host = from(ctx);
        try {
            if (host.m_quitting)
                throw QuitSignal {};
            result = body();
            // An event handler run inside the call may have ended the script.
            if (host.m_quitting)
                throw QuitSignal {};
        } catch (const ScriptThrow&) {
            rethrow = true;
        } catch (const QuitSignal&) {
            host.push_quit_signal();
            rethrow = true;
        } catch (const AutomationError& error) {
            push_error(ctx, error);
            rethrow = true;
        } catch (const std::exception& error) {
            push_error(ctx, AutomationError(E_FAIL, error.what()));
            rethrow = true;
        }
    }
    if (rethrow)
        return duk_throw(ctx);
    return result;
}

} // namespace tavlo::script
