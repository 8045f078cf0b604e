// Failures as a script sees them: the object's own description and status
// code, the dispatch errors for bad arguments, and an unknown name. Runs
// under Windows Script Host (Wine's cscript) and our own host alike.
// expect-stdout: passed
function check(condition, what) {
    if (condition)
        return;
    WScript.Echo("FAILED: " + what);
    WScript.Quit(1);
}

// The error a call raises, or null.
function error_of(call) {
    try {
        call();
    } catch (e) {
        return e;
    }
    return null;
}

var E_FAIL = -2147467259;
var E_INVALIDARG = -2147024809;
var DISP_E_TYPEMISMATCH = -2147352571;
var DISP_E_PARAMNOTOPTIONAL = -2147352561;
var DISP_E_BADPARAMCOUNT = -2147352562;
var DISP_E_OVERFLOW = -2147352566;

function errors() {
    var object = new ActiveXObject("Tavlo.TestObject");

    var failure = error_of(function () { object.Fail(0, "the member failed: \uC2E4\uD328"); });
    check(failure !== null, "a failing member raises an error");
    check(failure.number === E_FAIL, "an unexpected failure is E_FAIL: " + failure.number);
    check(failure.description === "the member failed: \uC2E4\uD328", "the description is the object's: " + failure.description);
    check(failure.message === failure.description, "message equals description");

    failure = error_of(function () { object.Fail(E_INVALIDARG, "bad argument"); });
    check(failure && failure.number === E_INVALIDARG && failure.description === "bad argument",
        "the member's own status code and text");
    failure = error_of(function () { object.Combine("ab", -1); });
    check(failure && failure.number === E_INVALIDARG && failure.description === "ACount must not be negative",
        "a member rejecting an argument");
    failure = error_of(function () { object.Range(2, 2147483647); });
    check(failure && failure.number === DISP_E_OVERFLOW, "a result out of range: " + (failure && failure.number));

    // After a failure the object works on.
    check(object.Combine("ok", 1) === "ok", "the object works after a failure");

    failure = error_of(function () { object.Count = "twelve"; });
    check(failure && failure.number === DISP_E_TYPEMISMATCH, "text for an integer property: " + (failure && failure.number));
    check(object.Count === 0, "a rejected value changes nothing");
    failure = error_of(function () { object.Combine(); });
    check(failure && (failure.number === DISP_E_BADPARAMCOUNT || failure.number === DISP_E_PARAMNOTOPTIONAL),
        "a required argument left out: " + (failure && failure.number));
    failure = error_of(function () { object.Twice(1, 2, 3); });
    check(failure && failure.number === DISP_E_BADPARAMCOUNT, "too many arguments: " + (failure && failure.number));

    failure = error_of(function () { object.Nope(); });
    check(failure && failure.message.indexOf("Object doesn't support this property or method") === 0,
        "an unknown name: " + (failure && failure.message));
}

try {
    errors();
} catch (e) {
    check(false, "unexpected error " + e.number + ": " + e.message);
}
WScript.Echo("passed");
