// The control shell's own members: the form's properties, the fields stored
// and returned as given, colours, condition texts, version and folders, the
// members accepted and ignored, the two record-colour getters that only show
// a box, and the popup menu's language and switch.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function show(v) {
  return typeof v == "string" ? "\"" + v + "\"" : String(v);
}

// The form's properties: the initial value, then each value put and read
// back; a value out of range is refused and changes nothing.
var form = [["Visible", [true, false]], ["AutoScroll", [true]], ["AutoSize", [5]], ["AxBorderStyle", [2, 4]],
  ["Caption", ["주문 목록", ""]], ["KeyPreview", [false, true]], ["PixelsPerInch", [120, 0]], ["PrintScale", [2, 3]],
  ["Scaled", [true]], ["DropTarget", [true]], ["HelpFile", ["도움말.hlp"]], ["ScreenSnap", [true]],
  ["SnapBuffer", [25]], ["DoubleBuffered", [true]], ["Enabled", [false, true]], ["Active", [true]],
  ["AlignDisabled", [true]], ["VisibleDockClientCount", [1]]];
for (var i = 0; i < form.length; i++) {
  var name = form[i][0];
  var line = name + " " + show(t[name]);
  for (var j = 0; j < form[i][1].length; j++) {
    try { t[name] = form[i][1][j]; line += ", " + show(t[name]); }
    catch (e) { line += ", " + show(form[i][1][j]) + " refused (" + (e.number >>> 0).toString(16) + ")"; }
  }
  WScript.Echo(line);
}

// Fields of the form and of the adapter: stored exactly and returned; any
// non-zero number counts as true.
var fields = [["PrintConditionTime", "2024-01-15 10:00 <b>x</b>"], ["PrintFontSize", -3], ["PrintOrientation", 2],
  ["PrintGridHeaderColor", 2147483647], ["PrintPageHeaderVisible", 7], ["PrintPageTitleConditionVisible", true],
  ["PrintRepaintGridHeader", true], ["WaitMessage", ""], ["PopupMenuShow", false], ["GridName", "주문\\목록"],
  ["DefaultPath", "C:\\Layout\\"], ["RegKey", "Software\\X"], ["ReportFilePath", "r.fr3"],
  ["ViewInfoFileName", "v.ini"], ["FilteredHeaderColor", -1], ["DefaultSeq", -2147483648],
  ["IndicatorShowSeq", -1]];
for (var i = 0; i < fields.length; i++) {
  var name = fields[i][0];
  var before = t[name];
  t[name] = fields[i][1];
  WScript.Echo(name + " " + show(before) + ", " + show(t[name]));
}
t.PopupMenuShow = true;
attempt("ItemsetView put", function () { t.ItemsetView = false; t.ItemsetView = true; return "stored"; });
attempt("ItemsetView get", function () { return t.ItemsetView; });
attempt("Loaded", function () { return t.Loaded; });
attempt("Loaded put", function () { t.Loaded = false; });

// Colours: each argument cut to its low byte.
var colours = [[255, 0, 0], [256, 1, 1], [0, 0, 255], [1, 2, 3], [-1, 0, 0], [511, 256, 171], ["16", "1", 0]];
var line = [];
for (var i = 0; i < colours.length; i++)
  line.push(colours[i].join(",") + " = " + t.RgbColor(colours[i][0], colours[i][1], colours[i][2]));
WScript.Echo("RgbColor " + line.join("; "));
attempt("RgbColor('red', 0, 0)", function () { return t.RgbColor("red", 0, 0); });
attempt("RgbColor(1, 2)", function () { return t.RgbColor(1, 2); });

// Condition and footer texts: empty bold pairs and bold line breaks go; in
// the second condition and the footer every closing bold tag ends up as two
// spaces and an upper-case tag.
var texts = ["조건: <b>A</b>", "x<b></b>y<B>\r</B>z", "a</B>", "<B></b>", "a</b></b>", "<b>\r\n</b>", ""];
for (var i = 0; i < texts.length; i++) {
  t.SearchCondition = texts[i];
  t.SearchCondition2 = texts[i];
  t.FooterContents = texts[i];
  WScript.Echo("condition " + show(texts[i]).replace(/\r/g, "\\r").replace(/\n/g, "\\n") + ": "
    + show(t.SearchCondition).replace(/\r/g, "\\r").replace(/\n/g, "\\n") + " | "
    + show(t.SearchCondition2).replace(/\r/g, "\\r").replace(/\n/g, "\\n") + " | "
    + show(t.FooterContents).replace(/\r/g, "\\r").replace(/\n/g, "\\n"));
}

WScript.Echo("Version " + t.Version + ", GetVersionInfo " + t.GetVersionInfo);
WScript.Echo("system " + /drive_c[\\\/]Windows[\\\/]System32$/.test(t.GetSystemDirInfo)
  + ", program files " + /drive_c[\\\/]Program Files$/.test(t.GetProgramfilesDirInfo)
  + ", common files " + /drive_c[\\\/]Program Files[\\\/]Common Files$/.test(t.GetProgramCommonDirInfo));

// Account line box values are stored for printing: the last five may be
// left out, the first three may not.
attempt("SetAcctLineBoxInfo(1, 'a|b', '|')", function () { t.SetAcctLineBoxInfo(1, "a|b", "|"); });
attempt("SetAcctLineBoxInfo(all eight)", function () { t.SetAcctLineBoxInfo(2, "", "", 1, 2, 3, 4, 5); });
attempt("SetAcctLineBoxInfo(1, 'a')", function () { t.SetAcctLineBoxInfo(1, "a"); });
attempt("SetAcctLineBoxInfo('one', 'a', '|')", function () { t.SetAcctLineBoxInfo("one", "a", "|"); });

// Accepted and ignored, whatever the arguments: the grid stays as it was.
t.AddColumnHeader("Text", "Name");
t.AddRecords("a\u0002b");
var ignored = [["SetColumProperty(99, 0, 5)", function () { t.SetColumProperty(99, 0, 5); }],
  ["GetColumProperty()", function () { t.GetColumProperty(); }],
  ["SetColumTypeProperty()", function () { t.SetColumTypeProperty(); }],
  ["GetColumTypeProperty()", function () { t.GetColumTypeProperty(); }],
  ["ShowPreview()", function () { t.ShowPreview(); }],
  ["SetBandPropertie(9, 3, 0, 0, 0, 0)", function () { t.SetBandPropertie(9, 3, 0, 0, 0, 0); }]];
for (var i = 0; i < ignored.length; i++)
  attempt(ignored[i][0], ignored[i][1]);
WScript.Echo("unchanged: items " + t.ItemCount + ", records " + t.RecordCount + ", caption "
  + t.GetItemIndexFromCaption("Name"));

// The record-colour getters show a box and succeed, leaving the result.
TavloUI.ModalDriver = function (w) {
  WScript.Echo("  " + w.Kind + " \"" + w.Caption + "\": " + w.Text);
  if (w.Kind == "message_box")
    TavloUI.Click(w.Find("OK"));
  else
    TavloUI.PressKey(w, 27);
};
attempt("GetRecordColor(0)", function () { return t.GetRecordColor(0); });
attempt("GetRecordTextColor(99)", function () { return t.GetRecordTextColor(99); });

// The popup menu: Korean captions at start; "eng" and "kor" in any case
// switch them, other texts change nothing. With PopupMenuShow off a right
// click opens no menu. ("X" chooses the harmless "show hidden columns".)
var host = TavloUI.CreateForm("Shell", 620, 400);
var site = host.AddObject(t, 10, 10, 598, 383);
host.Show();
TavloUI.ModalDriver = function (w) {
  TavloUI.Type(w, "X");
  WScript.Echo("  menu: " + w.Text);
};
var languages = [null, "ENG", "en", "", "kor", "Eng", "EN", "KOR", "eng"];
for (var i = 0; i < languages.length; i++) {
  if (languages[i] !== null)
    t.SetLanguage(languages[i]);
  WScript.Echo("language " + show(languages[i]));
  TavloUI.Click(site, 590, 370, TavloUI.mbRight);
}
t.PopupMenuShow = false;
WScript.Echo("PopupMenuShow " + t.PopupMenuShow);
TavloUI.Click(site, 590, 370, TavloUI.mbRight);
t.PopupMenuShow = true;
WScript.Echo("PopupMenuShow " + t.PopupMenuShow);
TavloUI.Click(site, 590, 370, TavloUI.mbRight);
t.SetLanguage("kor");
