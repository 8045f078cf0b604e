// Creating an object whose programmatic identifier is not registered fails
// with a clear exception; left uncaught it ends the script.
// expect-exit: 1
// expect-stderr: unknown_progid.js(27): Automation server can't create object "Tavlo.NoSuchObject"
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var error = null;
try {
    new ActiveXObject("Tavlo.NoSuchObject");
} catch (e) {
    error = e;
}
check(error instanceof Error, "the failure is an Error");
check(error.message.indexOf("Automation server can't create object \"Tavlo.NoSuchObject\"") == 0, error.message);
check(error.description == error.message, "description equals message");
check(error.number < 0, "number is the failing status code");

try {
    new ActiveXObject(42);
    check(false, "a number is no programmatic identifier");
} catch (e) {
    check(e.message.indexOf("Type mismatch") == 0, e.message);
}
new ActiveXObject("Tavlo.NoSuchObject");
WScript.Echo("not reached");
