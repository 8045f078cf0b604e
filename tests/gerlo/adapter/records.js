// Records and values: the record string, deleting by record index, update
// brackets, index errors and the neutral values.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message); }
}
WScript.Echo("empty: " + t.RecordCount + " " + t.ItemCount + " " + t.UpdateLockCount);
WScript.Echo("columns: " + t.AddColumnHeader("Text", "Name") + " " + t.AddColumnHeader("Number", "Note")
  + " " + t.AddColumnHeader("currency", "Amount", "right"));

t.AddRecords("");
WScript.Echo("after empty string: " + t.RecordCount);
t.AddRecords("x\u0001y\u0002z");
WScript.Echo("x,y / z: " + t.RecordCount + " [" + t.GetValue(0, 0) + "|" + t.GetValue(0, 1) + "] ["
  + t.GetValue(1, 0) + "|" + typeof t.GetValue(1, 1) + "]");
t.Clear();
// Stray separators: empty fields, an empty record in the middle and a
// trailing record separator; fields beyond the last column are dropped.
t.AddRecords("a\u0001\u0001-7\u0001extra\u0002\u0002b\u0001n\u00011234.5\u0002");
WScript.Echo("stray: " + t.RecordCount);
for (var r = 0; r < t.RecordCount; r++)
  WScript.Echo("  " + r + ": [" + t.GetText(r, 0) + "|" + t.GetText(r, 1) + "|" + t.GetText(r, 2) + "]");

// A currency field that does not convert: the load stops there, the records
// before it stay.
t.Clear();
attempt("bad currency", function () { t.AddRecords("p\u0001\u00011\u0002q\u0001\u0001abc\u0002r\u0001\u00013"); });
WScript.Echo("kept: " + t.RecordCount + " " + t.GetText(0, 0) + " " + t.GetText(1, 0));

// DeleteRow takes a record index (the sorted case is a C++ test).
t.Clear();
t.AddRecords("c\u0001\u00013\u0002a\u0001\u00011\u0002b\u0001\u00012");
WScript.Echo("record of row 0: " + t.RowIndexToRecordIndex(0) + ", row of record 2: " + t.RecordIndexToRowIndex(2));
t.DeleteRow(0);
WScript.Echo("after DeleteRow(0): " + t.RecordCount + " first=" + t.GetValue(0, 0));
attempt("DeleteRow(5)", function () { t.DeleteRow(5); });
attempt("DeleteRecord(-1)", function () { t.DeleteRecord(-1); });
attempt("GetValue(9,0)", function () { return t.GetValue(9, 0); });
attempt("SetValue(0,7)", function () { t.SetValue(0, 7, "v"); });
attempt("InsertValues(3)", function () { t.InsertValues(3); });
attempt("InsertValues(2)", function () { t.InsertValues(2); return t.RecordCount; });
WScript.Echo("append: " + t.AppendValues() + " count=" + t.RecordCount);
t.SetValue(3, 2, 1234567.891);
WScript.Echo("currency text: " + t.GetText(3, 2) + " value=" + t.GetValue(3, 2));

// Update brackets.
t.EndUpdate();
WScript.Echo("EndUpdate alone: " + t.UpdateLockCount);
t.BeginUpdate(); t.BeginUpdate();
WScript.Echo("two begins: " + t.UpdateLockCount);
t.EndUpdate(); t.EndUpdate();
WScript.Echo("closed: " + t.UpdateLockCount);

t.ClearAllObj();
WScript.Echo("ClearAllObj: " + t.RecordCount + " " + t.ItemCount + " " + t.AddBandHeader("B"));

WScript.Echo("grid enabled: " + t.GridEnabled);
t.GridEnabled = false;
WScript.Echo("grid disabled: " + t.GridEnabled);
