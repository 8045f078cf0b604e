// A banded grid loaded through the script, shown in a host form.
// server: none
// register: libgerlo.so
// expect-png: banded.png 626x427
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.BandHeaders = true;
t.defBand_del = true;
var person = t.AddBandHeader("Customer", 2);
var money = t.AddBandHeader("Account", 2);
t.AddColumnHeader("Text", "Name", "left", "top", "center", "center", true, true, true, false, false, false, false, 0, -1, -1, 1, person);
t.AddColumnHeader("Date", "Opened", "center", "top", "center", "center", true, true, true, false, false, false, false, 0, -1, -1, 1, person);
t.AddColumnHeader("Currency", "Balance", "right", "top", "center", "center", true, true, true, false, false, false, false, 0, -1, -1, 1, money);
t.AddColumnHeader("Check", "Active", "center", "top", "center", "center", true, true, true, false, false, false, false, 0, -1, -1, 1, money);
t.BeginUpdate();
t.AddRecords("김민수\u00012024-01-15\u00011234567.5\u0001true\u0002"
  + "Lee Jiwoo\u000145306\u0001-2500\u0001false\u0002"
  + "박서연\u00012023-12-31\u00010\u0001true");
t.EndUpdate();
WScript.Echo(t.RecordCount + " records, " + t.ItemCount + " items");
WScript.Echo(t.GetText(0, 1) + " | " + t.GetText(0, 2) + " | " + t.GetText(1, 2));
t.FocusedRecordIndex = 1;
WScript.Echo("focused " + t.FocusedRecordIndex + " row " + t.FocusedRowIndex);
// Three clicks on the Name header: ascending, descending, unsorted.
var headerY = 10 + 1 + 19 + 9; // band header row, then the column headers
TavloUI.Click(site, 40, headerY);
WScript.Echo("after one click row 0 holds record " + t.RowIndexToRecordIndex(0));
TavloUI.Click(site, 40, headerY);
TavloUI.Click(site, 40, headerY);
WScript.Echo("after three clicks row 0 holds record " + t.RowIndexToRecordIndex(0));
TavloUI.Screenshot(form, "banded.png");
