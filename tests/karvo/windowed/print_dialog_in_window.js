// The preview window in a real window, driven from outside by
// windowed_print_dialog_test.sh: xdotool clicks its Print button, types the
// pages into the print dialog, presses Enter and closes the preview. The
// modal driver only says where the controls are on the screen (it leaves
// the windows to the person at the keyboard).
var folder = WScript.ScriptFullName.substring(0, WScript.ScriptFullName.length - WScript.ScriptName.length);
var report = new ActiveXObject("XQuarnRPT.Report");
report.LoadFromFile(folder + "../scripts/templates/five_pages.fr3");
report.SetLanguage("ENG");

function at(control) {
    return (control.ScreenLeft + Math.floor(control.Width / 2)) + " "
        + (control.ScreenTop + Math.floor(control.Height / 2));
}
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "print_dialog")
        WScript.Echo("dialog " + at(window.Find("PagesE")) + " " + window.Find("PrinterCB").Text);
    else
        WScript.Echo("preview " + at(window.Find("btnPrint")) + " " + at(window.Find("btnClose")));
};
WScript.Echo("backend " + TavloUI.Backend);
report.ShowPreview();
WScript.Echo("closed");
