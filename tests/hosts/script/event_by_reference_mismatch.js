// A value the caller's by-reference argument cannot hold is an error of the
// handler: the script ends with exit code 1 and the caller's value stays.
// expect-exit: 1
// expect-stderr: Type mismatch: events_OnChanged left a value in argument 2 that the caller's type cannot hold
var object = new ActiveXObject("Tavlo.TestObject");
function events_OnChanged(text, value) {
    value.value = "not a number";
}
WScript.ConnectObject(object, "events_");
object.Raise("x", 1);
WScript.Echo("not reached");
