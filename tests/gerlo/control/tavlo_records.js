// Records and values through the automation surface: record strings with
// stray separators, radio and date fields, bad arguments that fail and lose
// no record, update brackets, sort orders that adding and clearing records
// reset (or keep), deleting by record index in a sorted grid, and scrolling.
// Header positions come from the columns' widths (auto width off).
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function records() {
  var s = [];
  for (var r = 0; r < t.RecordCount; r++) {
    var f = [];
    for (var i = 0; i < t.ItemCount; i++) f.push(t.GetText(r, i));
    s.push(f.join("|"));
  }
  return t.RecordCount + " [" + s.join("] [") + "]";
}
function order() {
  var s = [];
  for (var r = 0; r < t.RowCount; r++) s.push(t.RowIndexToRecordIndex(r));
  return s.join(",");
}

WScript.Echo("fresh: records " + t.RecordCount + ", rows " + t.RowCount + ", focused " + t.FocusedRecordIndex + "/"
  + t.FocusedRowIndex + ", top " + t.GetTopRecordIndex() + ", lock " + t.UpdateLockCount + ", uses process formats "
  + t.UseProcessDateTimeFormats);
t.AutoWidth = false;
t.AddColumnHeader("Text", "Name", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Text", "Note", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Currency", "Amount", "right", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Radio", "Pick", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Date", "Day", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.ShortDateFormat = "yyyy-MM-dd";
t.DateSeparator = "-";

// Record strings: records end at code 2, fields at code 1; a trailing
// separator adds one empty piece, fields beyond the last column are dropped,
// a radio field is stored as false whatever its text.
var strings = [
  ["empty string", ""],
  ["x, y / z", "x\u0001y\u0002z"],
  ["lone record separator", "\u0002"],
  ["lone field separators", "\u0001\u0001"],
  ["trailing record separator", "a\u0001\u0001-7\u0002"],
  ["empty records between", "\u0002\u0002b\u0001n\u00011234567.891"],
  ["too many fields", "c\u0001\u00010\u0001true\u00012024-01-15\u0001extra"],
  ["radio texts", "d\u0001\u0001\u00011\u0002e\u0001\u0001\u0001TRUE\u0002f\u0001\u0001\u0001-1"]
];
for (var i = 0; i < strings.length; i++) {
  t.Clear();
  t.AddRecords(strings[i][1]);
  WScript.Echo(strings[i][0] + ": " + records());
}
WScript.Echo("radio value: " + typeof t.GetValue(0, 3) + " " + t.GetValue(0, 3));

// Bad arguments fail with the failing result and change no record.
t.Clear();
t.AddRecords("k\u0001\u000110\u0001\u00012024-01-15\u0002l\u0001\u000120\u0001\u000145000");
var before = records();
var bad = [
  ["SetValue('a', 0, 1)", function () { t.SetValue("a", 0, 1); }],
  ["SetValue(0)", function () { t.SetValue(0); }],
  ["SetValue(9, 0, 'x')", function () { t.SetValue(9, 0, "x"); }],
  ["SetValue(0, 9, 'x')", function () { t.SetValue(0, 9, "x"); }],
  ["SetValue(0, 2, 'abc')", function () { t.SetValue(0, 2, "abc"); }],
  ["SetValue(0, 4, 'someday')", function () { t.SetValue(0, 4, "someday"); }],
  ["SetValue(0, 0, {})", function () { t.SetValue(0, 0, {}); }],
  ["GetValue(-1, 0)", function () { return t.GetValue(-1, 0); }],
  ["GetText(0, -1)", function () { return t.GetText(0, -1); }],
  ["GetText(2, 0)", function () { return t.GetText(2, 0); }],
  ["DeleteRecord(2)", function () { t.DeleteRecord(2); }],
  ["DeleteRow(-1)", function () { t.DeleteRow(-1); }],
  ["DeleteRecord('first')", function () { t.DeleteRecord("first"); }],
  ["InsertValues(3)", function () { t.InsertValues(3); }],
  ["InsertValues()", function () { t.InsertValues(); }],
  ["AddRecords()", function () { t.AddRecords(); }],
  ["AddRecords(null)", function () { t.AddRecords(null); }],
  ["FocusedRecordIndex = 2", function () { t.FocusedRecordIndex = 2; }],
  ["FocusedRowIndex = 5", function () { t.FocusedRowIndex = 5; }],
  ["RowIndexToRecordIndex(2)", function () { return t.RowIndexToRecordIndex(2); }],
  ["RecordIndexToRowIndex(-1)", function () { return t.RecordIndexToRowIndex(-1); }]
];
for (var i = 0; i < bad.length; i++)
  attempt(bad[i][0], bad[i][1]);
WScript.Echo("records kept: " + (records() == before) + " " + records());
// A date text no rule reads ends the load at that field: the records before
// it stay, and so does the record it was in, with the fields before it.
attempt("AddRecords with a bad date",
  function () { t.AddRecords("m\u0001\u00011\u0001\u00012024-02-03\u0002n\u0001\u00012\u0001\u00012024-02-30\u0002o\u0001\u00013"); });
WScript.Echo("after the bad date: " + records());

// Update brackets count below zero when closed more often than opened.
var brackets = [["EndUpdate", -1], ["BeginUpdate", 0], ["BeginUpdate", 1], ["EndUpdate", 0], ["EndUpdate", -1],
  ["BeginUpdate", 0]];
var counts = [];
for (var i = 0; i < brackets.length; i++) {
  t[brackets[i][0]]();
  counts.push(brackets[i][0] + " " + t.UpdateLockCount);
}
WScript.Echo("brackets: " + counts.join(", "));

// Date texts follow the process's formats while UseProcessDateTimeFormats
// is on, the operating system's otherwise.
t.ShortDateFormat = "yyyy/MM/dd";
t.DateSeparator = "/";
var processText = t.GetText(0, 4);
t.UseProcessDateTimeFormats = false;
WScript.Echo("date text: process " + processText + ", system " + t.GetText(0, 4) + " (" + t.UseProcessDateTimeFormats
  + ")");
t.UseProcessDateTimeFormats = true;
t.ShortDateFormat = "yyyy-MM-dd";
t.DateSeparator = "-";
t.DataRefresh();
t.Refresh();

// --- In a form: sorting by a header click, which appending, inserting and
// clearing reset and AddRecords keeps.
var form = TavloUI.CreateForm("Records", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
function sortByName() {
  TavloUI.Click(site, 50, 3);
}
t.Clear();
t.AddRecords("b\u0001\u00012\u0002c\u0001\u00013\u0002a\u0001\u00011");
sortByName();
WScript.Echo("sorted: " + order());
WScript.Echo("AppendValues = " + t.AppendValues() + ": " + order());
t.SetValue(3, 0, "0");
sortByName();
WScript.Echo("sorted: " + order());
t.InsertValues(1);
WScript.Echo("InsertValues(1): " + order() + " " + records());
t.DeleteRecord(1);
sortByName();
t.AddRecords("ab\u0001\u00015");
WScript.Echo("AddRecords keeps the sort: " + order());
// DeleteRow takes a record index: row 0 shows record 3 ("0"), record 0 goes.
WScript.Echo("row 0 shows record " + t.RowIndexToRecordIndex(0) + ", record 0 is on row " + t.RecordIndexToRowIndex(0));
t.DeleteRow(0);
WScript.Echo("DeleteRow(0): " + records() + " order " + order());
t.Clear();
t.AddRecords("z\u0001\u00011\u0002y\u0001\u00012");
WScript.Echo("Clear resets the sort: " + order() + " rows " + t.RowCount);
// The view takes no records from the keyboard.
t.FocusedRecordIndex = 0;
TavloUI.PressKey(site, 45);
TavloUI.PressKey(site, 46, TavloUI.ssCtrl);
TavloUI.PressKey(site, 46);
WScript.Echo("Insert, Ctrl+Delete and Delete keys: records " + t.RecordCount);

// --- Scrolling: the top record index, and focusing a record out of view
// brings it into view.
var many = [];
for (var i = 0; i < 100; i++) many.push("r" + i + "\u0001" + i);
// A record focused before the grid was ever painted comes into view too.
var early = new ActiveXObject("Gerlo.Tavlo");
early.AddColumnHeader("Text", "Name");
early.AddRecords(many.join("\u0002"));
early.FocusedRecordIndex = 60;
var earlyTop = early.GetTopRecordIndex();
WScript.Echo("focused before painting: record " + early.FocusedRecordIndex + ", in view " + (earlyTop > 0 && earlyTop <= 60));
t.Clear();
t.BeginUpdate();
t.AddRecords(many.join("\u0002"));
t.EndUpdate();
WScript.Echo("records " + t.RecordCount + ", rows " + t.RowCount + ", top " + t.GetTopRecordIndex());
t.FocusedRecordIndex = 60;
var top = t.GetTopRecordIndex();
TavloUI.Screenshot(form, "records.png");
WScript.Echo("focused record 60: row " + t.FocusedRowIndex + ", in view " + (top > 0 && top <= 60)
  + ", top kept when painted " + (t.GetTopRecordIndex() == top));
t.SetTopRecordIndex(10);
WScript.Echo("SetTopRecordIndex(10): " + t.GetTopRecordIndex());
t.SetTopRecordIndex(1000);
top = t.GetTopRecordIndex();
TavloUI.Screenshot(form, "records.png");
WScript.Echo("SetTopRecordIndex(1000): last page " + (top > 60 && top < 99) + ", top kept when painted "
  + (t.GetTopRecordIndex() == top));
t.SetTopRecordIndex(-5);
WScript.Echo("SetTopRecordIndex(-5): " + t.GetTopRecordIndex());
t.FocusedRowIndex = 99;
WScript.Echo("FocusedRowIndex = 99: record " + t.FocusedRecordIndex);
t.FocusedRecordIndex = -1;
WScript.Echo("FocusedRecordIndex = -1: " + t.FocusedRecordIndex + "/" + t.FocusedRowIndex);
