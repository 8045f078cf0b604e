// The grid control in a script's form with a real window, driven from
// outside by windowed_grid_test.sh with xdotool: clicks, a right click that
// opens the control's menu, a double click that opens the record's detail
// window, the wheel, keys and a resize.
// The script prints what the control reports and where its cells are
// (client coordinates of the form), and ends on the key q.
var form = TavloUI.CreateForm("Tavlo grid window", 640, 400);
form.BorderStyle = "sizeable";
var t = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(t, 20, 20, 600, 360);
site.Anchors = "left,top,right,bottom";

t.BandHeaders = true;
t.defBand_del = true;
var person = t.AddBandHeader("고객", 2, 2, 300);
var money = t.AddBandHeader("금액", 2, 2, 300);
function column(type, caption, band) {
    // Editors off: a click selects, it does not start editing.
    return t.AddColumnHeader(type, caption, "left", "center", "center", "center",
        true, true, true, false, false, false, true, 150, -1, -1, 1, band);
}
column("Text", "이름", person);
column("Date", "개설일", person);
column("Currency", "잔액", money);
column("Check", "활성", money);
var records = [];
for (var i = 0; i < 60; ++i)
    records.push("고객 " + i + "\u00012024-01-" + (10 + i % 20) + "\u0001" + (i * 1000 + 0.5) + "\u0001"
        + (i % 2 == 0 ? "true" : "false"));
t.BeginUpdate();
t.AddRecords(records.join("\u0002"));
t.EndUpdate();

WScript.ConnectObject(t, "grid_");
function grid_OnClick(record, item) {
    WScript.Echo("click " + record + " " + item);
}
function grid_OnDblClick(record, position) {
    WScript.Echo("dblclick " + record + " " + position);
}
function grid_OnKeyPress(key) {
    if (key == 113) { // q
        WScript.Echo("top " + t.GetTopRecordIndex());
        WScript.Echo("site " + site.Width + " " + site.Height);
        WScript.Quit(5);
    }
}
// The menu the right click opens is a real window left open for the user:
// the driver only says what it shows and where. The record's detail window
// that a double click opens first stays up for two seconds while the test
// looks for it, then the driver closes it.
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "popup_menu") {
        WScript.Echo("menu " + window.ScreenLeft + " " + window.ScreenTop + " " + window.MenuItems.join("|"));
        return;
    }
    WScript.Echo("detail " + window.Caption + " " + window.Find("ContentLabel0").Caption);
    WScript.Sleep(2000);
    window.Close();
};

form.Show();
WScript.Sleep(200);
WScript.Echo("backend " + TavloUI.Backend);
// Rows start under a line of band headers and a line of column headers, 20
// pixels each; the four columns share the width left of the scroll bar.
var headers = 42;
var row = 20;
var columnWidth = (site.Width - 17) / 4;
function cell(rowIndex, item) {
    return (site.Left + Math.round(columnWidth * (item + 0.5))) + " " + (site.Top + headers + row * rowIndex + row / 2);
}
WScript.Echo("cell 3 2 " + cell(3, 2) + " " + t.RowIndexToRecordIndex(3));
WScript.Echo("cell 5 0 " + cell(5, 0) + " " + t.RowIndexToRecordIndex(5));
WScript.Echo("cell 7 1 " + cell(7, 1) + " " + t.RowIndexToRecordIndex(7));
TavloUI.Run();
WScript.Echo("closed without q");
