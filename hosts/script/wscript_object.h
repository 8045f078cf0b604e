#pragma once
// The WScript object of Windows Script Host: Echo, Quit, Sleep, Arguments,
// ScriptName, ScriptFullName, StdOut, StdErr, CreateObject, ConnectObject and
// DisconnectObject.

#include <duktape.h>

namespace tavlo::script {

class ScriptHost;

class WScriptObject {
public:
    // Pushes a new WScript object for the host's script and arguments.
    static void push(ScriptHost& host, duk_context* ctx);
};

} // namespace tavlo::script
