// Scripts that misuse the host get errors, never a crash.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
function fails(run, pattern, what) {
    try {
        run();
    } catch (e) {
        check(pattern.test(e.message), what + ": " + e.message);
        return;
    }
    check(false, what + " must fail");
}

var object = new ActiveXObject("Tavlo.TestObject");
fails(function () { new ActiveXObject(); }, /^Type mismatch/, "ActiveXObject without an identifier");
fails(function () { WScript.ConnectObject({}, "x_"); }, /^Type mismatch/, "connecting a script object");
fails(function () { WScript.ConnectObject(object); }, /^Type mismatch/, "connecting without a prefix");
fails(function () { WScript.DisconnectObject(42); }, /^Type mismatch/, "disconnecting a number");
fails(function () { WScript.Quit("soon"); }, /^Type mismatch/, "a text exit code");
fails(function () { WScript.Sleep({}); }, /^Type mismatch/, "sleeping an object");
fails(function () { JSON.stringify(object); }, /toJSON/, "an automation object has no JSON form");

// A setter a script puts on Object.prototype must not disturb the host.
Object.defineProperty(Object.prototype, "value", { set: function () { throw new Error("prototype setter"); }, configurable: true });
var seen = null;
function events_OnChanged(text, value) {
    seen = value.value;
    value.value = 9;
}
var events_OnPing = 42;  // not a function: the event is ignored
WScript.ConnectObject(object, "events_");
check(object.Raise("x", 3) === 9 && seen === 3, "events still deliver and take back values");
object.Data = [5, 6];
check(object.Data[0] === 5, "arrays still come back");
delete Object.prototype.value;

// Members stay bound to their object however they are called.
check(object.Combine.call(null, "a", 2) === "a-a", "a member called with another this");
check(object.Combine.apply(undefined, ["b", 1]) === "b", "a member applied");
check(Object.keys(object).length === 0, "an automation object lists no own keys");
check(delete object.Name === false, "deleting a member does nothing");
Duktape.gc();
check(object.Count === 0, "the object survives a collection while referenced");
