// The registry names a server library that is no longer there: creating the
// object fails with an exception that says so.
// server: missing
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var error = null;
try {
    new ActiveXObject("Tavlo.TestObject");
} catch (e) {
    error = e;
}
check(error !== null, "creation must fail");
check(error.message.indexOf("Automation server can't create object \"Tavlo.TestObject\"") === 0, error.message);
check(error.message.indexOf("libtavlo_test_server.so") > 0, "the message names the library: " + error.message);
check(error.number < 0, "number is the failing status code");
