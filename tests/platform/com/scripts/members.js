// Every kind of member of "Tavlo.TestObject" as a script host calls it:
// properties read and written, optional arguments left out, a late-bound
// method, texts beyond ASCII, Booleans, currency, dates and object results.
// The same script runs under Windows Script Host (Wine's cscript) and under
// our own host; it prints "passed" only after its last check.
// expect-stdout: passed
function check(condition, what) {
    if (condition)
        return;
    WScript.Echo("FAILED: " + what);
    WScript.Quit(1);
}

// Windows script hosts hand a returned date over as a date value that the
// Date constructor reads; ours hands over its day serial (days since
// 30 December 1899, local time).
var windows_host = WScript.Name != "Tavlo Script Host";
function date_of(value) {
    if (windows_host)
        return new Date(value);
    var day = Math.floor(value);
    return new Date(1899, 11, 30 + day, 0, 0, 0, Math.round((value - day) * 86400000));
}
function field(text, name) {
    var found = new RegExp(name + "=(\\S+)").exec(text);
    return found ? found[1] : "(no " + name + ")";
}

function members() {
    var object = new ActiveXObject("Tavlo.TestObject");
    check(object.Name === "" && object.Count === 0, "a new object starts empty");
    object.Name = "grid";
    object.Count = 12;
    check(object.Name === "grid", "a text property keeps what was written: " + object.Name);
    check(object.Count === 12, "an integer property keeps what was written: " + object.Count);
    check(object.NAME === "grid" && object.count === 12, "names are matched ignoring case");

    // Only the arguments written are passed; the others take their defaults.
    check(object.Combine("ab") === "ab-ab", "two optional arguments left out: " + object.Combine("ab"));
    check(object.Combine("ab", 3) === "ab-ab-ab", "one optional argument left out");
    check(object.Combine("ab", 2, "+", true) === "AB+AB", "every argument given");
    check(object.Note("x") === "x|missing", "an optional variant left out arrives as missing");
    check(object.Note("x", 5) === "x|5", "an optional variant given");

    // Arguments reach a late-bound member in the order written (the caller
    // stores them last first).
    check(object.Gather(1, "two", 3) === "1,two,3", "late-bound arguments in order: " + object.Gather(1, "two", 3));
    check(object.Gather() === "", "a late-bound method without arguments");
    object.Hidden = 7;
    check(object.Hidden === 7, "a late-bound property");

    // UTF-16 both ways: Hangul, and a character beyond the BMP (a surrogate pair).
    var korean = "\uADF8\uB9AC\uB4DC \uD83D\uDE00";
    object.Name = korean;
    check(object.Name === korean && object.Name.length === 6, "text beyond ASCII keeps every UTF-16 unit");
    check(object.Combine(korean, 2, "|") === korean + "|" + korean, "text beyond ASCII as arguments");

    object.Active = true;
    check(object.Active === true, "a Boolean property reads as true");
    object.Active = 0;
    check(object.Active === false, "zero is false");
    check(field(object.Mix(0, 0, 0, 0, true, 0), "flag") === "-1", "true arrives as VARIANT_TRUE (-1)");
    check(field(object.Mix(0, 0, 0, 0, false, 0), "flag") === "0", "false arrives as 0");

    // Currency: a 64-bit integer scaled by 10,000, rounded to four places.
    object.Price = 12.3456;
    check(object.Price === 12.3456, "a currency property: " + object.Price);
    object.Price = 1.23456;
    check(object.Price === 1.2346, "currency keeps four decimal places: " + object.Price);
    check(field(object.Mix(0, 0, 12.3456, 0, false, 0), "money") === "123456", "a currency argument is scaled");
    check(field(object.Mix(0, 0, 0, 7, false, 0), "small") === "7", "a 16-bit integer argument");
    check(field(object.Mix(2.5, 0, 0, 0, false, 0), "real") === "2.500000", "a double argument");

    // Dates: day serials; 43832.5 is 2 January 2020, noon.
    object.When = 43832.5;
    var when = date_of(object.When);
    check(when.getFullYear() === 2020 && when.getMonth() === 0 && when.getDate() === 2 && when.getHours() === 12,
        "a date property reads back as the same day and hour: " + when);
    check(field(object.Mix(0, object.When, 0, 0, false, 0), "date") === "43832.500000",
        "a returned date passed back in is the same date");
    object.When = "2020-01-03";
    check(date_of(object.When).getDate() === 3, "a date written as text in ISO form");

    var same = object.Self;
    check(same.Name === korean && same.Count === 12, "an object result is the same object");
    object.Data = same;
    check(object.Data.Count === 12, "an object stored in a variant property");
    object.Data = "text";
    check(object.Data === "text", "a variant property holds text");
    object.Data = 2.5;
    check(object.Data === 2.5, "a variant property holds a number");
}

try {
    members();
} catch (e) {
    check(false, "unexpected error " + e.number + ": " + e.message);
}
WScript.Echo("passed");
