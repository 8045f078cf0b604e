// A check column's header box in a real window, clicked from outside by
// header_box_in_window.sh with xdotool: the click ticks every record and
// sorts the column. The script prints where the box is (client coordinates
// of the form), then what the grid holds once the key q is pressed.
var form = TavloUI.CreateForm("Tavlo header box", 400, 240);
var t = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(t, 20, 20, 360, 200);
t.AutoWidth = false;
t.AddColumnHeader("Check", "Done", "center", "center", "left", "center", true, true, true, false, false, false, false, 70);
t.AddColumnHeader("Text", "Name", "left", "center", "left", "center", true, true, true, false, false, false, true, 120);
t.AddRecords("true\u0001a\u0002false\u0001b\u0002true\u0001c\u0002\u0001d\u0002false\u0001e");
t.CheckBoxAll = true;

WScript.ConnectObject(t, "grid_");
function grid_OnKeyPress(key) {
    if (key != 113) // q
        return;
    var values = [], rows = [];
    for (var r = 0; r < t.RecordCount; r++) values.push(t.GetValue(r, 0) ? 1 : 0);
    // Record 2 cleared: in a column sorted ascending it comes first.
    t.SetValue(2, 0, false);
    for (var r = 0; r < t.RowCount; r++) rows.push(t.RowIndexToRecordIndex(r));
    WScript.Echo("ticked " + t.GetCheckedRecordCount(0) + " values " + values.join("") + " rows " + rows.join(","));
    WScript.Quit(0);
}

form.Show();
WScript.Sleep(200);
WScript.Echo("backend " + TavloUI.Backend);
// The 11 x 12 glyph sits at the header's left, centred in its height.
WScript.Echo("box " + (site.Left + 7) + " " + (site.Top + 9));
TavloUI.Run();
WScript.Echo("closed without q");
