// The whole path through the runtime: create by programmatic identifier,
// properties, optional arguments, a failing member, an event whose
// by-reference argument the script changes.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var object = new ActiveXObject("Tavlo.TestObject");

check(object.Name === "" && object.Count === 0, "a new object starts empty");
object.Name = "grid";
object.Count = 12;
check(object.Name === "grid", "a text property keeps what was written");
check(object.Count === 12, "an integer property keeps what was written");
check(typeof object.Combine == "function", "a method reads as a function");

// Only the arguments the script wrote are passed; the others take their defaults.
check(object.Combine("ab") === "ab-ab", "two optional arguments left out");
check(object.Combine("ab", 3) === "ab-ab-ab", "one optional argument left out");
check(object.Combine("ab", 2, "+", true) === "AB+AB", "every argument given");
check(object.Note("x") === "x|missing", "an optional variant left out arrives as missing");
var combine = object.Combine;
check(combine("z", 1) === "z", "a method read into a variable stays bound to its object");

var failure = null;
try {
    object.Fail(0, "the member failed: 실패");
} catch (e) {
    failure = e;
}
check(failure instanceof Error, "a failing member raises an Error");
check(failure.message === "the member failed: 실패", "message is the object's description: " + failure.message);
check(failure.description === failure.message, "description equals message");
check(failure.number === -2147467259, "number is the status code as a signed integer (E_FAIL)");
try {
    object.Fail(-2147024809, "bad argument");
    check(false, "Fail must throw");
} catch (e) {
    check(e.number === -2147024809 && e.message === "bad argument", "the member's own status code: " + e.number);
}

var pings = 0;
var changes = [];
function events_OnPing() {
    pings++;
}
function events_OnChanged(text, value) {
    changes.push(text + ":" + value);
    check(typeof value == "object" && value.value === 4, "a by-reference argument arrives boxed");
    check(value == 4 && value + 1 === 5 && String(value) === "4", "the box reads like its value");
    value.value = value * 10;
}
WScript.ConnectObject(object, "events_");
check(pings === 1, "the object's first event arrives while connecting");
check(object.Raise("first", 4) === 40, "the handler's change to the by-reference argument reaches the caller");
check(changes.join() === "first:4", "the handler ran once with the event's arguments");

function swallow_OnChanged(text, value) {
    value.value = 0;
}
var second = new ActiveXObject("Tavlo.TestObject");
WScript.ConnectObject(second, "swallow_");
check(second.Raise("key", 65) === 0, "setting the value to 0 swallows it");
check(object.Raise("again", 4) === 40, "each object calls its own prefix");

WScript.DisconnectObject(object);
check(object.Raise("after", 4) === 4, "a disconnected object's events reach no handler");
check(changes.length === 2, "no handler ran after DisconnectObject");

var same = object.Self;
check(same.Name === "grid", "an object result becomes a usable object");
object.Data = second;
check(object.Data.Raise("via data", 3) === 0, "an object passed as an argument is the same object");
