// An argument the member cannot take fails with a type mismatch that names
// the argument; nothing is changed by the failed call.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var object = new ActiveXObject("Tavlo.TestObject");
object.Count = 3;
var cases = [
    { what: "text for an integer property", run: function () { object.Count = "many"; }, argument: "" },
    { what: "text for a real argument", run: function () { object.Mix("abc", 2, 3, 4, true, 5); }, argument: "argument 1 of Mix" },
    { what: "an out-of-range small integer", run: function () { object.Mix(1, 2, 3, 70000, true, 5); }, argument: "argument 4 of Mix" },
    { what: "a script object", run: function () { object.Note("x", { plain: true }); }, argument: "script object" },
    { what: "a script function", run: function () { object.Data = function () {}; }, argument: "script function" }
];
for (var i = 0; i < cases.length; i++) {
    var error = null;
    try {
        cases[i].run();
    } catch (e) {
        error = e;
    }
    check(error !== null, cases[i].what + ": must fail");
    check(/^(Type mismatch|Overflow)/.test(error.message), cases[i].what + ": " + error.message);
    check(error.message.indexOf(cases[i].argument) >= 0, cases[i].what + " names the argument: " + error.message);
    check(error.number === -2147352571 || error.number === -2147352566, cases[i].what + ": number " + error.number);
}
check(object.Count === 3, "the failed writes left the property as it was");
