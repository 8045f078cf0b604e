// server: none
// register: libkarvo.so
// The report object as a host script drives it: templates, variables,
// properties, the late-bound AutoWidthByBand, and the grid and decoration
// members without a grid.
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

var report = new ActiveXObject("XQuarnRPT.Report");

// Templates: a missing file is no error and leaves an empty report.
report.LoadFromFile(folder + "no-such-template.fr3");
report.LoadFromFile("");
report.LoadFromFile(sample);
check(report.GetVariable("pagetitle") === "사용자 목록", "the template's own variables: " + report.GetVariable("pagetitle"));
var broken = fails(function () { report.LoadFromFile(folder); }, "loading a folder");
check(broken.message.indexOf("Cannot load the template") === 0, "a template that cannot be read: " + broken.message);
check(report.GetVariable("pagetitle") === "", "a failed load leaves an empty report");
report.LoadFromFile(sample);

// Variables.
check(report.GetVariable("X") === "", "a variable never set reads empty");
report.SetVariable("X", 5);
check(report.GetVariable("X") === "5", "SetVariable(X, 5) reads back as 5: " + report.GetVariable("X"));
report.SetVariable("pagetitle", "지점별 사용자");
check(report.GetVariable("PAGETITLE") === "지점별 사용자", "names ignore case");
report.SetVariable("Flag", true);
check(report.GetVariable("Flag") === "True", "a Boolean reads back as True");
report.SetVariable("Nothing", null);
check(report.GetVariable("Nothing") === "", "null reads back empty");

// Properties.
check(report.BaseSeq === 0, "BaseSeq starts at 0");
report.BaseSeq = 1;
check(report.BaseSeq === 1, "BaseSeq keeps what was written");
check(report.DateSeparator === "-", "the date separator starts as -");
report.DateSeparator = "/";
check(report.DateSeparator === "/", "the date separator keeps what was written");
check(report.DefaultFontName === "굴림체", "the default font name");
report.DefaultFontName = "";
check(report.DefaultFontName === "굴림체", "an empty font name is ignored");
report.DefaultFontName = "굴림";
check(report.DefaultFontName === "굴림", "a font name is kept");
check(report.PageHeaderVisible === true, "the sample's page header is visible");
report.PageHeaderVisible = false;
check(report.PageHeaderVisible === false, "the page header can be hidden");
report.PageHeaderVisible = true;
report.Orientation = 2;
report.Orientation = 0;
report.Orientation = 3;
report.Orientation = 1;
var readOrientation = fails(function () { return report.Orientation; }, "reading the write-only Orientation");
check(readOrientation.number < 0, "Orientation cannot be read");
report.SetLanguage("eng");

// Small operations on the template.
report.SetReportCompoProp("PageTitleMemo", "visible", false);
report.SetReportCompoProp("NoSuchMemo", "visible", false);
report.SetMemoVisible("NameMemo", false);
report.SetMemoVisible("NoSuchMemo", true);
report.SetMemoWidth("NameMemo", 300);
report.SetMemoWidth("NoSuchMemo", "not a number");
var width = fails(function () { report.SetMemoWidth("NameMemo", "wide"); }, "a width that is no number");
check(width.number === -2147352571, "a width that is no number is a type mismatch: " + width.number);
report.AutoWidthByBand("MasterData1", 30, 70);
report.AutoWidthByBand("MasterData1");
report.AutoWidthByBand("NoSuchBand", 50, 50);
check(report.AutoWidthByBand("MasterData1", "x", 70) === undefined, "an unreadable percentage is ignored");
var lower = fails(function () { report.autowidthbyband("MasterData1", 30, 70); }, "the late-bound name in other case");
check(lower.number === -2147352570, "AutoWidthByBand is matched exactly: " + lower.number);

// Members that accept their arguments and do nothing.
report.SetHandle(0);
report.SetLS("localhost", 1433, "Tavlo");
report.AddSQL("Query1", "Users", "select * from users");

// Without a grid the grid members do nothing; a grid that is not one is
// refused by name.
report.SetGrid(null);
report.AddGridData();
report.AddCrossTab();
var notGrid = fails(function () { report.SetGrid(report, "", "", true, true, true); }, "SetGrid with a report");
check(notGrid.message.indexOf("native-object") >= 0, "a foreign object: " + notGrid.message);
report.AddAccountLineBox(1, "담당|과장|부장", "|");
report.SetReportLogo("Picture1", "Tavlo");

// The designer is a modal window; the driver sees it and closes it. With
// nothing changed it asks nothing.
var designerSeen = "";
TavloUI.ModalDriver = function (window) {
    designerSeen = window.Kind + ":" + window.Caption;
    window.Close();
};
report.ShowDesigner();
check(designerSeen == "designer:Report Designer", "the designer was shown: " + designerSeen);
TavloUI.ModalDriver = null;

// Clear empties the template and keeps the variables.
report.Clear();
check(report.GetVariable("X") === "5", "Clear keeps script variables");
check(report.PageHeaderVisible === true, "an empty report has no page header to hide");
report.LoadFromFile(sample);
check(report.PageHeaderVisible === true, "a report object can load again after Clear");
