// Many objects created, connected and dropped; the host releases every one,
// those the collector finds and those still held or connected at the end.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
var raised = 0;
function events_OnChanged(text, value) {
    raised++;
}
for (var i = 0; i < 200; i++) {
    var object = new ActiveXObject("Tavlo.TestObject");
    object.Name = "object " + i;
    if (i % 10 === 0) {
        WScript.ConnectObject(object, "events_");
        object.Raise("x", i);
    }
    if (i % 50 === 0)
        Duktape.gc();
}
check(raised === 20, "every connected object raised its event");
var kept = new ActiveXObject("Tavlo.TestObject");
kept.Data = new ActiveXObject("Tavlo.TestObject");
WScript.ConnectObject(kept, "events_");
check(kept.Data.Name === "", "an object held by another object");
