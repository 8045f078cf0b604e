// Fields as hosts send them: NULL dates as empty text (between separators or
// before a trailing field separator), fixed-width numbers padded with
// blanks, blank currency. Typed columns store no value for a blank field and
// ignore blanks around a number or a date; text columns keep the field as it
// is. A field that is still not readable names its record, column and text.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
t.AddColumnHeader("Text", "Name");
t.AddColumnHeader("Date", "Opened");
t.AddColumnHeader("Currency", "Balance");
t.AddColumnHeader("Check", "Active");
function show(r) {
  var parts = [];
  for (var i = 0; i < 4; i++) {
    var v = t.GetValue(r, i);
    parts.push(v === null || v === undefined ? "-" : "<" + t.GetText(r, i) + ">");
  }
  return r + ": " + parts.join(" ");
}
t.AddRecords([
  "kim\u0001\u0001   1500\u0001 true ",
  "lee\u0001 2024-01-15 \u0001     \u0001",
  " park \u0001   \u0001\u0001   ",
  "choi\u00012024-03-01\u0001-2,500.5 \u0001false\u0001",
  "jung\u0001\u0001"].join("\u0002"));
for (var r = 0; r < t.RecordCount; r++)
  WScript.Echo(show(r));

function attempt(label, text) {
  try { t.AddRecords(text); WScript.Echo(label + ": loaded"); }
  catch (e) { WScript.Echo(label + " failed: " + e.message); }
}
attempt("bad date", "yoon\u0001 someday \u000110");
attempt("bad amount", "han\u00012024-01-01\u0001 12 34 ");
WScript.Echo("kept " + t.RecordCount + ", last " + show(t.RecordCount - 1));
