// Modal windows answered by a modal driver written in JavaScript: message
// boxes, the script's own modal form and the save dialog; without a driver
// (or when the driver leaves the window open) the window closes by default
// and the host says so on stderr.
// server: none
// expect-stderr: tavlo-script: no modal driver answered the message box "확인" ("저장할까요?"); it closes with No
// expect-stderr: tavlo-script: the modal driver left the form "Details" open; it closes with Cancel
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var seen = [];
var kept = null;
TavloUI.ModalDriver = function (window) {
    seen.push(window.Kind + ":" + window.Caption + ":" + window.Text);
    kept = window;
    if (window.Kind == "message_box")
        TavloUI.Click(window.Find(window.Text == "계속할까요?" ? "Cancel" : "Yes"));
};
check(typeof TavloUI.ModalDriver == "function", "the driver reads back");

check(TavloUI.MessageBox("계속할까요?", "확인", TavloUI.mbOKCancel) == TavloUI.mrCancel,
    "the driver clicked Cancel");
check(TavloUI.MessageBox("Overwrite?", "Save", TavloUI.mbYesNo) == TavloUI.mrYes, "the driver clicked Yes");
check(seen[0] == "message_box:확인:계속할까요?" && seen[1] == "message_box:Save:Overwrite?",
    "the driver saw each box: " + seen.join(" | "));
var stale = null;
try {
    kept.Caption;
} catch (e) {
    stale = e;
}
check(stale !== null && /no longer exists/.test(stale.message), "a box handed to the driver is gone after it");

// The script's own modal form: the driver types and presses OK.
var details = TavloUI.CreateForm("Details", 240, 90);
var name = details.AddEdit(10, 10, 220, 22);
var ok = details.AddButton(74, 50, 90, 25, "OK");
ok.ModalResult = TavloUI.mrOk;
var okClicks = 0;
ok.OnClick = function () { okClicks++; };
TavloUI.ModalDriver = function (window) {
    check(window === details, "the driver gets the script's own form as the same object");
    check(window.Modal, "the form is modal while the driver runs");
    TavloUI.Type(name, "홍길동");
    TavloUI.Click(ok);
};
check(details.ShowModal() == TavloUI.mrOk, "the OK button's result ends the modal form");
check(name.Text == "홍길동" && okClicks == 1 && !details.Visible, "the driver typed and clicked");

// The save dialog: type a name, press Save.
var folder = TavloUI.OutputDir;
TavloUI.ModalDriver = function (window) {
    check(window.Kind == "save_dialog", "a save dialog: " + window.Kind);
    TavloUI.Type(window.Find("FileName"), folder + "/목록");
    TavloUI.Click(window.Find("Save"));
};
var chosen = TavloUI.SaveDialog("", "Excel files (*.xls)|*.xls|Text files (*.txt)|*.txt", "xls");
check(chosen == folder + "/목록.xls", "the dialog appends the filter's extension: " + chosen);
TavloUI.ModalDriver = function (window) { TavloUI.Click(window.Find("Cancel")); };
check(TavloUI.SaveDialog("a.txt") === "", "a cancelled save dialog gives an empty text");

// A driver that leaves the window open: it closes with its default answer.
TavloUI.ModalDriver = function (window) { };
check(details.ShowModal() == TavloUI.mrCancel, "an undriven modal form closes with Cancel");

// No driver at all.
TavloUI.ModalDriver = null;
check(TavloUI.ModalDriver === null, "the driver is cleared");
check(TavloUI.MessageBox("저장할까요?", "확인", TavloUI.mbYesNo) == TavloUI.mrNo,
    "a Yes/No box without a driver answers No");
