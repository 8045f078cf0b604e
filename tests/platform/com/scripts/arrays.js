// Arrays out of the object and back in: an array of texts and one of
// integers the object makes, read by the script and handed back. Runs under
// Windows Script Host (Wine's cscript) and our own host alike.
// expect-stdout: passed
function check(condition, what) {
    if (condition)
        return;
    WScript.Echo("FAILED: " + what);
    WScript.Quit(1);
}

// Windows script hosts hand an array over as a safe array that VBArray
// reads; ours hands over a script array.
var windows_host = WScript.Name != "Tavlo Script Host";
function items_of(array) {
    return windows_host ? new VBArray(array).toArray() : array;
}

function arrays() {
    var object = new ActiveXObject("Tavlo.TestObject");

    var texts = object.Split("a,b,,\uADF8\uB9AC\uB4DC");
    var items = items_of(texts);
    check(items.length === 4, "an array of four texts: " + items.length);
    check(items.join("|") === "a|b||\uADF8\uB9AC\uB4DC", "the texts in order: " + items.join("|"));
    check(items_of(object.Split("")).length === 1, "an empty text is one empty item");
    check(items_of(object.Range(0)).length === 0, "an empty array");

    var numbers = items_of(object.Range(3, -1));
    check(numbers.length === 3 && numbers[0] === -1 && numbers[2] === 1, "an array of integers: " + numbers.join());

    // Arrays the object made, handed back in.
    check(object.Join(texts, "+") === "a+b++\uADF8\uB9AC\uB4DC", "texts back in: " + object.Join(texts, "+"));
    check(object.Join(object.Range(3)) === "1,2,3", "integers back in with the default separator");
    check(object.Join(object.Range(0)) === "", "an empty array back in");
    var large = object.Range(10000);
    check(items_of(large).length === 10000 && object.Join(large).length === 48893, "a large array both ways");

    // An array in a variant property.
    object.Data = texts;
    check(items_of(object.Data).join() === "a,b,,\uADF8\uB9AC\uB4DC", "an array in a variant property");
}

try {
    arrays();
} catch (e) {
    check(false, "unexpected error " + e.number + ": " + e.message);
}
WScript.Echo("passed");
