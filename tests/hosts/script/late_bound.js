// Members the type information does not list, and names the object does
// not know.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var object = new ActiveXObject("Tavlo.TestObject");
object.Hidden = 7;
check(object.Hidden === 7, "a late-bound property reads and writes like any other");
check(object.Gather(1, "two", 2.5) === "1,two,2.5", "a late-bound method gets the arguments in the order written");
check(object.Gather() === "", "a late-bound method called without arguments");
check(object.NAME === "" && object.count === 0, "names are matched ignoring case");
check("Combine" in object && !("Nope" in object), "the in operator asks the object");

var unknown = null;
try {
    object.Nope;
} catch (e) {
    unknown = e;
}
check(unknown !== null && unknown.message === "Object doesn't support this property or method: Nope", "reading an unknown name: " + (unknown && unknown.message));
check(unknown.number === -2147352570, "DISP_E_UNKNOWNNAME");
try {
    object.Nope = 1;
    check(false, "writing an unknown name must fail");
} catch (e) {
    check(e.number === -2147352570, "writing an unknown name: " + e.message);
}
try {
    object.Combine();
    check(false, "a required argument left out must fail");
} catch (e) {
    check(e.number < 0 && e.message.length > 0, "a missing required argument: " + e.message);
}
