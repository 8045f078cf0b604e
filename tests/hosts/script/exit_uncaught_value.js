// A thrown value that is not an Error still reports the throwing line; an
// engine error keeps its kind.
// expect-exit: 1
// expect-stderr: exit_uncaught_value.js(12): plain text thrown
try {
    undefinedFunction();
} catch (e) {
    if (!(e instanceof ReferenceError))
        throw new Error("an engine error keeps its kind");
}
function throwText() {
    throw "plain text thrown";
}
throwText();
