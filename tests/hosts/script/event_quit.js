// WScript.Quit inside an event handler ends the whole script with its code.
// expect-exit: 5
var object = new ActiveXObject("Tavlo.TestObject");
function events_OnChanged(text, value) {
    WScript.Echo("handler runs");
    WScript.Quit(5);
}
WScript.ConnectObject(object, "events_");
object.Raise("x", 1);
WScript.Echo("not reached");
