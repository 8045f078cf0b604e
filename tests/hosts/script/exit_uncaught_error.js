// An uncaught error prints "<script>(<line>): <message>" and exits with 1.
// expect-exit: 1
// expect-stderr: exit_uncaught_error.js(8): something went wrong
function fail() {
    var text = "something went wrong";
    // Padding so that the failing line is not the first one of the function.
    var unused = text.length;
    throw new Error(text);
}
WScript.Echo("start");
fail();
WScript.Echo("not reached");
