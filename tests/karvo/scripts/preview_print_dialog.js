// server: none
// register: libkarvo.so
// print-to: prints/
// expect-pdf: prints/Report-1.pdf 2 Row 2 행|Page 2 of 5|Row 3 행|Page 3 of 5
// expect-pdf-lacks: prints/Report-1.pdf Page 1 of 5
// expect-pdf-lacks: prints/Report-1.pdf Page 4 of 5
// expect-pdf: prints/Report-2.pdf 2 Page 4 of 5|Page 4 of 5
// expect-png: print_dialog.png 406x259
// The preview's Print button asks with its own print dialog and prints what
// it says: pages 2-3 of a five-page report, then two copies of the page
// shown. A page that is not in the report keeps the dialog open.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
var folder = WScript.ScriptFullName.substring(0, WScript.ScriptFullName.length - WScript.ScriptName.length);

var report = new ActiveXObject("XQuarnRPT.Report");
report.LoadFromFile(folder + "templates/five_pages.fr3");
report.SetLanguage("ENG");

var seen = [];
var prints = 0;
var dialogs = [
    function (dialog) {
        check(dialog.Find("PrinterCB").Text == "File", "the file printer is chosen: " + dialog.Find("PrinterCB").Text);
        check(dialog.Find("CopiesE").Text == "1", "one copy at first");
        TavloUI.Type(dialog.Find("PagesE"), "2-7");
        TavloUI.Click(dialog.Find("OKB"));
        check(dialog.Visible, "a page beyond the report keeps the dialog open");
        dialog.Find("PagesE").Text = "";
        TavloUI.Type(dialog.Find("PagesE"), "2-3");
        TavloUI.Screenshot(dialog, "print_dialog.png");
        TavloUI.Click(dialog.Find("OKB"));
    },
    function (dialog) {
        TavloUI.Click(dialog.Find("CurrentRB"));
        dialog.Find("CopiesE").Text = "2";
        TavloUI.Click(dialog.Find("OKB"));
    },
    function (dialog) {
        TavloUI.Click(dialog.Find("CancelB"));
    },
];
TavloUI.ModalDriver = function (window) {
    seen.push(window.Kind + ":" + window.Caption + (window.Kind == "message_box" ? ":" + window.Text : ""));
    if (window.Kind == "message_box") {
        TavloUI.Click(window.Find("OK"));
    } else if (window.Kind == "print_dialog") {
        dialogs[prints++](window);
    } else {
        var print = window.Find("btnPrint");
        TavloUI.Click(print);
        for (var i = 0; i < 3; i++)
            TavloUI.Click(window.Find("btnNextPage"));
        TavloUI.Click(print);
        TavloUI.Click(print);
        TavloUI.Click(window.Find("btnClose"));
    }
};
report.ShowPreview();
check(seen.join(" | ") == "form:Preview | print_dialog:Print | message_box:Tavlo:Page 7 is not in the report (it has 5 pages)"
    + " | print_dialog:Print | print_dialog:Print", "the windows shown: " + seen.join(" | "));
