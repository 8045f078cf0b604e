// An uncaught error inside an event handler ends the script with exit code
// 1, reported at the handler's line; the rest of the script does not run.
// expect-exit: 1
// expect-stderr: event_handler_error.js(9): the handler failed
var object = new ActiveXObject("Tavlo.TestObject");
function events_OnChanged(text, value) {
    WScript.Echo("handler runs");
    var reason = "the handler failed";
    throw new Error(reason);
}
WScript.ConnectObject(object, "events_");
try {
    object.Raise("x", 1);
} catch (e) {
    WScript.Echo("not printed: the script is ending");
}
WScript.Echo("not reached");
