// The column object through late binding: every member read, written and
// read back on a live column; the names and numbers it ignores; the grid's
// refusals; two objects for one column; the editor kind of each column
// type; and an object created directly, which stands for no column.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
var members = ["Caption", "ValueType", "FooterAlignHorz", "HeaderAlignHorz", "HeaderAlignVert", "Hidden", "MinWidth",
  "Name", "CellMerging", "Editing", "HorzSizing", "Moving", "Sorting", "VertSizing", "BandIndex", "ColIndex",
  "LineCount", "RowIndex", "FooterFormat", "FooterKind", "Visible", "Width", "index", "GroupFooterFormat"];
function dump(c) {
  var out = [];
  for (var i = 0; i < members.length; i++) out.push(members[i] + "=" + c[members[i]]);
  return out.join(" ");
}

var second = t.AddBandHeader("Second", 0, 0, 100);
var types = ["Text", "Currency", "Check", "Radio", "Date", "Mask", "Hyperlink"];
for (var i = 0; i < types.length; i++)
  t.AddColumnHeader(types[i], types[i] + " col", "left", "top", "center", "bottom", true, true, true, false, false,
    false, false, 80);
t.AddRecords("abc\u00011234.5\u00011\u0001\u00012024-01-15\u000112-34\u0001http://a\u0002"
  + "x\u0001-7\u00010\u0001\u00012024-02-01\u000156-78\u0001http://b");

var c = t.GetColumn(1);
WScript.Echo("column 1: " + dump(c));

// Every writable member: written, then read back.
var writes = [["Caption", "Amount"], ["FooterAlignHorz", 2], ["HeaderAlignHorz", 1], ["HeaderAlignVert", 0],
  ["Hidden", true], ["MinWidth", 30], ["Name", "colAmount"], ["CellMerging", true], ["Editing", false],
  ["HorzSizing", false], ["Moving", true], ["Sorting", false], ["VertSizing", true], ["BandIndex", second],
  ["ColIndex", 0], ["LineCount", 2], ["RowIndex", 1], ["FooterFormat", "#,0"], ["FooterKind", 5],
  ["Visible", false], ["Width", 150], ["GroupFooterFormat", "sum #,0"]];
for (var i = 0; i < writes.length; i++) {
  var w = writes[i];
  attempt(w[0] + " := " + w[1], function () { c[w[0]] = w[1]; return c[w[0]]; });
}
WScript.Echo("written: " + dump(c));
// A second object for the same column sees the same settings and changes them.
var again = t.GetColumn(1);
again.Caption = "Sum";
again.Visible = 1;
WScript.Echo("second object: caption " + c.Caption + ", visible " + c.Visible + ", index " + again.index);

// Names and numbers outside the tables change nothing and succeed.
var ignored = [["ValueType", "money"], ["FooterKind", 7], ["FooterKind", -1], ["HeaderAlignHorz", 3],
  ["HeaderAlignVert", -1], ["FooterAlignHorz", 9]];
for (var i = 0; i < ignored.length; i++) {
  var w = ignored[i];
  attempt(w[0] + " := " + w[1], function () { c[w[0]] = w[1]; return c[w[0]]; });
}
// Value type names are matched ignoring case and read back in their own
// spelling (on a column added after the records, so that every value
// converts).
var names = ["CURRENCY", "boolean", "DateTime", "float", "FMTBCD", "integer", "LargeInt", "object", "SMALLINT",
  "sqltimestamp", "String", "variant", "widestring", "Word"];
var empty = t.GetColumn(t.AddColumnHeader("Text", "Added"));
for (var i = 0; i < names.length; i++) {
  empty.ValueType = names[i];
  WScript.Echo("  ValueType " + names[i] + " reads " + empty.ValueType);
}

// The grid's refusals: the setting stays as it was.
var text = t.GetColumn(0);
attempt("text column ValueType := Integer", function () { text.ValueType = "Integer"; });
attempt("  then", function () { return text.ValueType + " " + t.GetValue(0, 0); });
attempt("Name := '1 bad'", function () { text.Name = "1 bad"; });
attempt("Name := colAmount (taken)", function () { text.Name = "colAmount"; });
attempt("  then", function () { return "[" + text.Name + "]"; });
attempt("BandIndex := 9", function () { text.BandIndex = 9; });
attempt("  then", function () { return text.BandIndex; });
attempt("LineCount := -1", function () { text.LineCount = -1; });
attempt("GetColumn(8)", function () { return t.GetColumn(8); });
attempt("GetColumn(-1)", function () { return t.GetColumn(-1); });

// The editor kind of each column type, and the properties object it gives.
for (var i = 0; i < types.length; i++) {
  var col = t.GetColumn(i);
  var p = col.GetProperties();
  WScript.Echo("  " + types[i] + ": GetPropTypeName [" + col.GetPropTypeName() + "], GetProperties "
    + (p === null ? "null" : typeof p));
}

// Created directly: no column. Reads give the neutral values, writes succeed
// and change nothing.
var lone = new ActiveXObject("Gerlo.XColumn");
WScript.Echo("lone: " + dump(lone));
for (var i = 0; i < writes.length; i++) lone[writes[i][0]] = writes[i][1];
WScript.Echo("lone after writes: " + dump(lone));
WScript.Echo("lone: GetPropTypeName [" + lone.GetPropTypeName() + "], GetProperties " + lone.GetProperties());
