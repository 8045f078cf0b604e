// A handler that raises its own event again and again runs out of depth:
// the script ends with a clear error instead of a crash.
// expect-exit: 1
// expect-stderr: event_recursion.js(9): RangeError
var object = new ActiveXObject("Tavlo.TestObject");
var depth = 0;
function events_OnChanged(text, value) {
    depth++;
    object.Raise(text, value);
}
WScript.ConnectObject(object, "events_");
object.Raise("again", 1);
