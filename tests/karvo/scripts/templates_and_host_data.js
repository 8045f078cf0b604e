// server: none
// register: libkarvo.so
// print-to: prints/
// expect-pdf: prints/Report-1.pdf 5 Row 1 행|Page 1 of 5|Row 5 행|Page 5 of 5
// A template holds only what belongs to it: the designer saves no value the
// host set, a template loaded after another keeps none of the first one's
// values, and a template that fails to load leaves an empty report, never
// the one before. An empty report prints nothing and succeeds.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
function fails(action, what) {
    try {
        action();
    } catch (e) {
        return e;
    }
    throw new Error("check failed: " + what + " should have failed");
}
var folder = WScript.ScriptFullName.substring(0, WScript.ScriptFullName.length - WScript.ScriptName.length);
var sample = folder + "../../../resources/reports/UserDataSetList.fr3";
var fivePages = folder + "templates/five_pages.fr3";
var saved = TavloUI.OutputDir + "/handed_on.xml";

// The designer saves a new form while the host holds an account number.
var report = new ActiveXObject("XQuarnRPT.Report");
report.SetVariable("AccountNo", "110-234-567890");
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "designer") {
        TavloUI.Click(window.Find("Save"));
        window.Close();
    } else if (window.Kind == "save_dialog") {
        TavloUI.Type(window.Find("FileName"), saved);
        TavloUI.Click(window.Find("Save"));
    }
};
report.ShowDesigner();
TavloUI.ModalDriver = null;
check(report.GetVariable("AccountNo") === "110-234-567890", "the host keeps its own value");
var other = new ActiveXObject("XQuarnRPT.Report");
other.LoadFromFile(saved);
check(other.GetVariable("AccountNo") === "", "the saved template holds the host's account number");

// Template B after template A: none of A's values.
report.LoadFromFile(sample);
check(report.GetVariable("pagetitle") === "사용자 목록", "the template's own value: " + report.GetVariable("pagetitle"));
report.LoadFromFile(fivePages);
check(report.GetVariable("pagetitle") === "", "the template before left its value: " + report.GetVariable("pagetitle"));
check(report.GetVariable("AccountNo") === "110-234-567890", "the host's value stays across templates");

// A failed load: an error with its place, and an empty report.
report.LoadFromFile(sample);
var broken = fails(function () { report.LoadFromFile(folder + "templates/broken.fr3"); }, "a broken template");
check(/^Cannot load the template .*broken\.fr3: .*line 4, column 3/.test(broken.message),
    "the failure names the file and the place: " + broken.message);
check(report.GetVariable("pagetitle") === "", "the template before is still there");
report.Print(); // nothing to print: no file, no failure

// The five-page template prints into the first file of the folder.
report.LoadFromFile(fivePages);
report.Print();
