// Events through the object's connection point: connecting (the object
// greets a new sink at once), an event's arguments, two objects with their
// own handlers, and disconnecting. Runs under Windows Script Host (Wine's
// cscript) and our own host alike.
// expect-stdout: passed
function check(condition, what) {
    if (condition)
        return;
    WScript.Echo("FAILED: " + what);
    WScript.Quit(1);
}

// Wine's script host answers WScript.ConnectObject and DisconnectObject with
// "not implemented"; there the build's "Tavlo.ScriptEvents" connects the
// script's functions the same way.
var E_NOTIMPL = -2147467263;
var script_global = this;
var script_events = null;
function connect_object(object, prefix) {
    try {
        WScript.ConnectObject(object, prefix);
    } catch (e) {
        if (e.number !== E_NOTIMPL)
            throw e;
        if (!script_events)
            script_events = new ActiveXObject("Tavlo.ScriptEvents");
        script_events.ConnectObject(object, prefix, script_global);
    }
}
function disconnect_object(object) {
    try {
        WScript.DisconnectObject(object);
    } catch (e) {
        if (e.number !== E_NOTIMPL)
            throw e;
        script_events.DisconnectObject(object);
    }
}

var pings = 0;
var changes = [];
function first_OnPing() {
    pings++;
}
// A by-reference argument reads as its value (our host boxes it).
function first_OnChanged(text, value) {
    changes.push("first " + text + ":" + Number(value));
}
function second_OnChanged(text, value) {
    changes.push("second " + text + ":" + Number(value));
}

function events() {
    var first = new ActiveXObject("Tavlo.TestObject");
    var second = new ActiveXObject("Tavlo.TestObject");
    check(first.Raise("unheard", 1) === 1, "an object without sinks raises into nothing");

    connect_object(first, "first_");
    check(pings === 1, "the object's greeting arrives while connecting: " + pings);
    check(first.Raise("\uADF8\uB9AC\uB4DC", 4) === 4, "the event's by-reference value stays as the handler left it");
    check(changes.join() === "first \uADF8\uB9AC\uB4DC:4", "the handler got the event's arguments: " + changes.join());

    // No second_OnPing: an event without a handler is ignored.
    connect_object(second, "second_");
    second.Raise("b", 2);
    first.Raise("a", 1);
    check(changes.join() === "first \uADF8\uB9AC\uB4DC:4,second b:2,first a:1", "each object calls its own handlers: " + changes.join());

    disconnect_object(first);
    first.Raise("after", 9);
    check(changes.length === 3, "no handler runs after disconnecting");
    second.Raise("c", 3);
    check(changes.length === 4, "the other object stays connected");
    disconnect_object(second);
}

try {
    events();
} catch (e) {
    check(false, "unexpected error " + e.number + ": " + e.message);
}
WScript.Echo("passed");
