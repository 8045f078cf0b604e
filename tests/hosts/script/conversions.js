// Script values to variants and back, through a variant property and a
// member that reports the types it received.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
function any_type(value) {
    // Mix reports the variant type of its last argument as "any=<vt>".
    return Number(/any=(\d+)/.exec(object.Mix(1, 2, 3, 4, true, value))[1]);
}

var object = new ActiveXObject("Tavlo.TestObject");
var VT_EMPTY = 0, VT_NULL = 1, VT_I4 = 3, VT_R8 = 5, VT_DATE = 7, VT_BSTR = 8, VT_DISPATCH = 9, VT_BOOL = 11;
var VT_ARRAY_OF_VARIANT = 0x200C;
var types = [
    ["an integer", 42, VT_I4],
    ["the largest 32-bit integer", 2147483647, VT_I4],
    ["beyond 32 bits", 2147483648, VT_R8],
    ["a fraction", 2.5, VT_R8],
    ["minus zero", -0, VT_R8],
    ["text", "x", VT_BSTR],
    ["a boolean", false, VT_BOOL],
    ["null", null, VT_NULL],
    ["undefined", undefined, VT_EMPTY],
    ["an array", [1, 2], VT_ARRAY_OF_VARIANT],
    ["a date", new Date(2020, 0, 2), VT_DATE],
    ["an object", object, VT_DISPATCH]
];
for (var i = 0; i < types.length; i++)
    check(any_type(types[i][1]) === types[i][2], types[i][0] + " becomes variant type " + types[i][2]);

var values = [
    ["an integer", 42],
    ["a fraction", -1.25],
    ["text", "text"],
    ["empty text", ""],
    ["true", true],
    ["null", null],
    ["undefined", undefined]
];
for (var i = 0; i < values.length; i++) {
    object.Data = values[i][1];
    check(object.Data === values[i][1], values[i][0] + " comes back unchanged");
}

object.Data = [1, "a", [2, [3]], null, true, 2.5];
var array = object.Data;
check(array instanceof Array && array.length === 6, "an array comes back as an array");
check(array[0] === 1 && array[1] === "a" && array[3] === null && array[4] === true && array[5] === 2.5, "its elements keep their types");
check(array[2] instanceof Array && array[2][1][0] === 3, "nested arrays stay nested");
object.Data = [];
check(object.Data instanceof Array && object.Data.length === 0, "an empty array");

// A date goes as VT_DATE in local time and comes back as its day serial.
object.Data = new Date(2020, 0, 2, 12, 0, 0);
check(object.Data === 43832.5, "a date comes back as its serial: " + object.Data);
check(/money=30000/.test(object.Mix(1, 2, 3, 4, true, 5)), "a number for a currency argument is scaled by 10,000");

var cycle = [];
cycle.push(cycle);
try {
    object.Data = cycle;
    check(false, "an array that contains itself cannot be passed");
} catch (e) {
    check(e.message.indexOf("Type mismatch") === 0, "a cyclic array: " + e.message);
}
var tricky = [1, 2];
Object.defineProperty(tricky, 1, { get: function () { throw new Error("getter failed"); } });
try {
    object.Data = tricky;
    check(false, "a throwing element getter must surface");
} catch (e) {
    check(e.message === "getter failed", "the getter's own error reaches the script: " + e.message);
}
check(String(object) === "[object ActiveXObject]", "an object without a default value as text");
