// Check columns through the automation surface: the ticked-record count and
// the walk with its shared cursor, the header check box clicked on its glyph
// (ticks or clears the column and still sorts it), the box after the user
// ticked the last cell by hand, and radio columns that follow the focus.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 420, 240);
var site = form.AddObject(t, 0, 0, 420, 240);
form.Show();
t.AutoWidth = false;
function column(type, caption, width) {
  return t.AddColumnHeader(type, caption, "center", "top", "left", "center", true, true, true, false, false, false,
    false, width);
}
var done = column("Check", "Done", 60);
var name = column("Text", "Name", 100);
var pick = column("Radio", "Pick", 50);
// Record 4 has no value in the check column: not ticked.
t.AddRecords("false\u0001a\u0001\u0002true\u0001b\u0001\u0002false\u0001c\u0001\u0002true\u0001d\u0001\u0002\u0001e\u0001");
function column_text(item) {
  var s = [];
  for (var r = 0; r < t.RecordCount; r++) s.push(t.GetValue(r, item) ? 1 : 0);
  return s.join("");
}
function order() {
  var s = [];
  for (var r = 0; r < t.RowCount; r++) s.push(t.RowIndexToRecordIndex(r));
  return s.join(",");
}
function attempt(label, f) {
  try { WScript.Echo(label + ": " + f()); }
  catch (e) { WScript.Echo(label + " failed: " + e.message); }
}

// Count and walk: the cursor is shared by all columns and starts again
// after the -1 at the end.
WScript.Echo("count " + t.GetCheckedRecordCount(done));
var walk = [];
for (var i = 0; i < 4; i++) walk.push(t.GetNextCheckedRecord(done));
WScript.Echo("walk " + walk.join(" "));
t.ResetCheckedRecordIndex();
WScript.Echo("after reset " + t.GetNextCheckedRecord(done));
// Columns without a check box, and items out of range: 0 and -1, no error.
var odd = [name, 99, -1];
for (var i = 0; i < odd.length; i++)
  WScript.Echo("item " + odd[i] + ": count " + t.GetCheckedRecordCount(odd[i]) + ", next " + t.GetNextCheckedRecord(odd[i]));
// The radio column has a check box editor: it counts its marks.
WScript.Echo("radio count " + t.GetCheckedRecordCount(pick));

// The header box: off at first; clicks on the glyph do nothing then but sort.
WScript.Echo("CheckBoxAll " + t.CheckBoxAll);
var boxX = 7, boxY = 9;
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box while off: " + column_text(done) + ", rows " + order());
TavloUI.Click(site, boxX, boxY); // descending
TavloUI.Click(site, boxX, boxY); // unsorted again
t.CheckBoxAll = true;
WScript.Echo("CheckBoxAll " + t.CheckBoxAll);
// Each click also takes the sort cycle one step: ascending, then descending,
// shown by one record set apart after the click.
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box click: " + column_text(done) + ", count " + t.GetCheckedRecordCount(done));
t.SetValue(2, done, false);
WScript.Echo("record 2 cleared: rows " + order());
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box click: " + column_text(done) + ", count " + t.GetCheckedRecordCount(done));
t.SetValue(2, done, true);
WScript.Echo("record 2 ticked: rows " + order());
// A click beside the glyph is a plain header click: it ends the cycle
// (unsorted) and ticks nothing.
TavloUI.Click(site, 50, boxY);
WScript.Echo("beside the box: " + column_text(done) + ", rows " + order());
t.SetValue(2, done, false);

// The user ticks every cell by hand: the box shows ticked, but its flag
// stays clear, so the next click ticks all (no change) and the one after
// clears all.
var rowTop = 21, rowHeight = 20;
for (var r = 0; r < t.RowCount; r++) TavloUI.Click(site, 30, rowTop + rowHeight * r + rowHeight / 2);
WScript.Echo("ticked by hand: " + column_text(done));
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box click: " + column_text(done));
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box click: " + column_text(done));
t.CheckBoxAll = false;
TavloUI.Click(site, boxX, boxY);
WScript.Echo("box gone: " + column_text(done));

// Radio columns: only the focused record shows a mark; loading stores false.
t.FocusedRecordIndex = 2;
WScript.Echo("focus 2: " + column_text(pick));
t.FocusedRecordIndex = 4;
WScript.Echo("focus 4: " + column_text(pick));
t.AddRecords("\u0001f\u0001true");
WScript.Echo("loaded: " + column_text(pick));
