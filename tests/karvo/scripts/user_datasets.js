// server: none
// register: libkarvo.so
// expect-stderr: no modal driver answered the message box "지원하지 않는 기능"
// User datasets as a host script fills them: values one record at a time
// (AddValues, late-bound), delimited record strings, indexes out of range,
// and a dataset the script keeps after its report object is gone.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
function fails(action, what) {
    try {
        action();
    } catch (e) {
        return e;
    }
    throw new Error("check failed: " + what + " should have failed");
}

var report = new ActiveXObject("XQuarnRPT.Report");
var users = report.CreateUserDataSet("Users", 3, "A|B|C");
check(users.FieldCount === 3, "the field count: " + users.FieldCount);
check(users.RecordCount() === 0, "a new dataset has no records");
users.AddValues(1, 2, 3);
users.AddValues(1, 2, 3);
check(users.RecordCount() === 2, "two records: " + users.RecordCount());
check(users.GetValue(1, 2) === 3, "GetValue(1, 2) is 3");
users.AddValues("a", "b", "c", "d");
check(users.RecordCount() === 3 && users.GetValue(2, 2) === "c", "a fourth value on three fields is dropped");
users.AddValues("only");
check(users.GetValue(3, 1) === undefined, "values not given stay empty");
users.SetValue(3, 1, "set");
check(users.GetValue(3, 1) === "set", "SetValue stores a value");

var beyond = fails(function () { users.GetValue(4, 0); }, "a record beyond the last");
check(beyond.message === "List index out of bounds (4)", "the record index message: " + beyond.message);
var field = fails(function () { users.SetValue(0, 3, 1); }, "a field beyond the last");
check(field.message === "Variant or safe array index out of bounds", "the field index message: " + field.message);
check(users.GetValue(0, 0) === 1, "a failed SetValue changes nothing");
var none = fails(function () { users.AddValues(); }, "AddValues without values");
check(none.number === -2147352573, "AddValues without values is no member: " + none.number);
var lower = fails(function () { users.addvalues(1); }, "the late-bound name in other case");
check(lower.number === -2147352570, "AddValues is matched exactly: " + lower.number);

users.Clear();
check(users.RecordCount() === 0, "Clear removes every record");
var cleared = fails(function () { users.GetValue(0, 0); }, "reading after Clear");
check(cleared.message === "List index out of bounds (0)", "reading after Clear: " + cleared.message);

// A delimited record string: records at code 2, fields at code 1.
var R = String.fromCharCode(2), F = String.fromCharCode(1);
users.AddRecords("김철수" + F + "영업" + F + "1200" + R + "이영희" + F + "총무" + R);
check(users.RecordCount() === 3, "two records and the empty one after the trailing separator: " + users.RecordCount());
check(users.GetValue(0, 0) === "김철수" && users.GetValue(0, 2) === "1200", "fields are stored as text");
check(users.GetValue(1, 2) === undefined && users.GetValue(2, 0) === undefined, "missing fields stay empty");
users.AddRecords("");
check(users.RecordCount() === 3, "an empty record string adds nothing");

users.AddDataSetData();
check(users.GetValues(0) === undefined, "GetValues shows its box and returns nothing");

// Names are component names: identifiers, unique in the report object.
var twice = fails(function () { report.CreateUserDataSet("USERS", 1, "A"); }, "a second dataset of the same name");
check(twice.message === "A component named USERS already exists", twice.message);
var invalid = fails(function () { report.CreateUserDataSet("2nd", 1, "A"); }, "a name that is no identifier");
check(invalid.message === "'2nd' is not a valid component name", invalid.message);
var noFields = report.CreateUserDataSet("NoNames", 1, "");
noFields.AddValues("x");
check(noFields.RecordCount() === 1, "an empty field name list still takes records");

// A dataset kept after its report object: every use fails cleanly. (An
// error keeps the functions of its call stack, and with them the object
// they were called on, so the errors of report calls go too.)
report = null;
noFields = null;
twice = invalid = null;
Duktape.gc();
var released = fails(function () { users.RecordCount(); }, "a dataset whose report object is gone");
check(released.message === "The report object of this user dataset has been released", released.message);
fails(function () { users.AddValues(1, 2, 3); }, "AddValues after the report object is gone");
fails(function () { users.GetValue(0, 0); }, "GetValue after the report object is gone");
users = null;
Duktape.gc();

// Created on its own, a dataset belongs to no report.
var alone = new ActiveXObject("XQuarnRPT.UserDataSet");
check(alone.RecordCount() === 0 && alone.FieldCount === 0, "a dataset of no report counts nothing");
alone.AddValues(1);
check(alone.GetValue(0, 0) === undefined, "and holds nothing");
var store = fails(function () { alone.AddRecords("a"); }, "storing records in a dataset of no report");
check(store.message.indexOf("AddRecords: this user dataset belongs to no report") === 0, store.message);
