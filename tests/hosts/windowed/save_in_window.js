// The control's save window with real windows, driven from outside by
// windowed_save_test.sh with xdotool: the spreadsheet button, the file
// dialog, the message box and the close button, each clicked or typed into.
// The script prints "ready" before it opens the window and "closed" after.
var form = TavloUI.CreateForm("Tavlo save host", 500, 300);
var t = new ActiveXObject("Gerlo.Tavlo");
form.AddObject(t, 10, 10, 480, 280);
t.BankName = "기본";
t.DefaultPath = TavloUI.OutputDir;
t.GridName = "거래";
function column(type, caption) {
    return t.AddColumnHeader(type, caption, "left", "center", "center", "center",
        true, true, true, false, false, false, true, 120, -1, -1, 1, 0);
}
column("Text", "고객명");
column("Currency", "잔액");
t.BeginUpdate();
t.AddRecords("김민수\u00011234567\u0002Lee & Co\u0001-2500");
t.EndUpdate();
form.Show();
WScript.Echo("backend " + TavloUI.Backend);
WScript.Echo("ready");
t.ShowSaveForm();
WScript.Echo("closed");
WScript.Quit(5);
