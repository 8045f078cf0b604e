// The control's print window with real windows, driven from outside by
// windowed_print_test.sh with xdotool: Preview opens the report library's
// preview window, whose Close ends it; Print writes the file printer's PDF;
// Close ends the print window. The modal driver only says where the
// controls are on the screen (it leaves the windows to the person at the
// keyboard). The script prints "closed" after ShowPrint returns.
var form = TavloUI.CreateForm("Tavlo print host", 500, 300);
var t = new ActiveXObject("Gerlo.Tavlo");
form.AddObject(t, 10, 10, 480, 280);
t.BankName = "기본";
t.GridName = "월간 거래";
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

function at(control) {
    return (control.ScreenLeft + Math.floor(control.Width / 2)) + " "
        + (control.ScreenTop + Math.floor(control.Height / 2));
}
TavloUI.ModalDriver = function (window) {
    if (window.Name == "PrintForm")
        WScript.Echo("print " + at(window.Find("ImagePreview")) + " " + at(window.Find("ImagePrint")) + " "
            + at(window.Find("ImageClose")));
    else if (window.Name == "PreviewForm")
        WScript.Echo("preview " + at(window.Find("btnClose")) + " " + window.Caption);
    else
        WScript.Echo("unexpected " + window.Kind + " " + window.Caption);
};
WScript.Echo("backend " + TavloUI.Backend);
t.ShowPrint();
WScript.Echo("closed");
WScript.Quit(5);
