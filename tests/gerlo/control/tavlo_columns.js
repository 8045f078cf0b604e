// Columns and bands through the automation surface: type keywords, finding
// and renaming, the header and band-header sort cycles, hiding and showing
// columns from the popup menu with one band and with several, and bad input.
// Header positions come from the widths the script gives its columns and
// bands (auto width off) with the clicked header row on top, so y = 3 is
// always inside it.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function column(type, caption, width, band, sorting) {
  return t.AddColumnHeader(type, caption, "left", "top", "left", "top", true, sorting !== false, true, false,
    false, false, false, width || 0, -1, -1, 1, band === undefined ? 0 : band);
}
// Row order as record indexes.
function order() {
  var s = [];
  for (var r = 0; r < t.RowCount; r++) s.push(t.RowIndexToRecordIndex(r));
  return s.join(",");
}
// Item indexes of the shown columns, in display order.
function shown() {
  var out = [];
  for (var pos = 0; pos < t.ColumnCount; pos++) {
    t.FocusedColumnIndex = pos;
    if (t.FocusedColumnIndex != pos) break;
    out.push(t.FocusedItemIndex);
  }
  t.FocusedColumnIndex = -1;
  return out.join(",");
}
function focused() {
  try { return t.FocusedItemIndex; } catch (e) { return "none"; }
}

WScript.Echo("fresh: items " + t.ItemCount + ", columns " + t.ColumnCount + ", band headers " + t.BandHeaders
  + ", auto width " + t.AutoWidth + ", find " + t.GetItemIndexFromCaption("x"));

// Type keywords, matched ignoring case; anything else is a text column.
var keywords = [["currency", "1234.5"], ["CHECK", "1"], ["Number", "007"], ["Radio", "true"], ["date", "2024-01-15"],
  ["Hyperlink", "http://a"], ["MASK", "12-34"], ["", "plain"], ["Text", "Total AMT"]];
var fields = [];
for (var i = 0; i < keywords.length; i++) {
  column(keywords[i][0], keywords[i][0] == "Text" ? "Total AMT" : "c" + i);
  fields.push(keywords[i][1]);
}
t.AddRecords(fields.join("\u0001"));
for (var i = 0; i < keywords.length; i++) {
  var v = t.GetValue(0, i);
  WScript.Echo("  [" + keywords[i][0] + "] " + typeof v + " " + v + " shown as [" + t.GetText(0, i) + "]");
}

// Finding a column by caption: part or whole, with or without case.
var finds = [["amt", true, false], ["amt", true, true], ["Total AMT"], ["total amt"], ["total amt", false, false],
  ["AMT", true], ["", true], ["c3"], ["c33", true]];
for (var i = 0; i < finds.length; i++) {
  var f = finds[i];
  var found = f.length == 1 ? t.GetItemIndexFromCaption(f[0]) : f.length == 2 ? t.GetItemIndexFromCaption(f[0], f[1])
    : t.GetItemIndexFromCaption(f[0], f[1], f[2]);
  WScript.Echo("  find [" + f.join("|") + "] = " + found);
}

// Renaming; an index out of range fails and renames nothing.
t.ch_columName(2, "Renamed");
WScript.Echo("renamed: " + t.GetItemIndexFromCaption("Renamed") + " old " + t.GetItemIndexFromCaption("c2"));
attempt("ch_columName(9)", function () { t.ch_columName(9, "x"); });
attempt("ch_columName(-1)", function () { t.ch_columName(-1, "x"); });
attempt("ch_bandname(0)", function () { t.ch_bandname(0, "First"); });
attempt("ch_bandname(1)", function () { t.ch_bandname(1, "x"); });
// Bad arguments: the layout is left as it was.
attempt("AddColumnHeader('Text')", function () { return t.AddColumnHeader("Text"); });
attempt("AddColumnHeader(null, 'x')", function () { return t.AddColumnHeader(null, "x"); });
attempt("AddColumnHeader('Text', 'x', 'left', 'top', 'left', 'top', 'yes')",
  function () { return t.AddColumnHeader("Text", "x", "left", "top", "left", "top", "yes"); });
attempt("AddBandHeader('b', 'left')", function () { return t.AddBandHeader("b", "left"); });
WScript.Echo("still: items " + t.ItemCount + ", records " + t.RecordCount + ", " + t.GetValue(0, 8));

t.ClearAllObj();
WScript.Echo("ClearAllObj: items " + t.ItemCount + ", columns " + t.ColumnCount + ", records " + t.RecordCount
  + ", first new band " + t.AddBandHeader());
t.ClearAllObj();

var form = TavloUI.CreateForm("Columns", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.AutoWidth = false;

// --- Column headers: three clicks cycle ascending, descending, unsorted; a
// column made without sorting keeps its order but takes the focus.
column("Text", "A", 100);
column("Text", "B", 100, 0, false);
column("Check", "C", 100);
t.AddRecords("b\u0001y\u0001true\u0002c\u0001x\u0001false\u0002a\u0001z\u0001true");
var clicks = [[50, "A"], [50, "A"], [50, "A"], [150, "B unsortable"], [250, "C"], [250, "C"], [250, "C"]];
for (var i = 0; i < clicks.length; i++) {
  TavloUI.Click(site, clicks[i][0], 3);
  WScript.Echo("header " + clicks[i][1] + ": order " + order() + ", focused " + focused());
}
// Auto width spreads three columns over the whole width.
t.AutoWidth = true;
TavloUI.Click(site, 500, 3);
WScript.Echo("auto width " + t.AutoWidth + ", click at 500: focused " + focused() + ", order " + order());
TavloUI.Click(site, 500, 3);
TavloUI.Click(site, 500, 3);
t.AutoWidth = false;
t.FocusedColumnIndex = 0;
TavloUI.Click(site, 500, 3);
WScript.Echo("auto width " + t.AutoWidth + ", click at 500: focused " + focused() + ", order " + order());
// Without column headers the first data row is on top.
t.columHeaderView = false;
t.FocusedRecordIndex = 1;
TavloUI.Click(site, 50, 3);
WScript.Echo("no column headers: focused record " + t.FocusedRecordIndex + ", order " + order());
t.columHeaderView = true;

// --- Band headers: a band over one sortable column cycles its sort order;
// a band over two columns, or over a column made without sorting, does not.
t.ClearAllObj();
t.BandHeaders = true;
t.defBand_del = true;
var name = t.AddBandHeader("Name", 0, 0, 120);
var pair = t.AddBandHeader("Pair", 0, 0, 200);
var fixed = t.AddBandHeader("Fixed", 0, 0, 100);
WScript.Echo("bands " + name + " " + pair + " " + fixed + ", band headers " + t.BandHeaders);
column("Text", "N", 120, name);
column("Text", "P1", 100, pair);
column("Text", "P2", 100, pair);
column("Text", "F", 100, fixed, false);
t.AddRecords("b\u00012\u0001x\u00011\u0002c\u00011\u0001y\u00013\u0002a\u00013\u0001z\u00012");
WScript.Echo("columns in bands: shown " + shown());
var bandClicks = [[60, "Name"], [60, "Name"], [60, "Name"], [220, "Pair"], [370, "Fixed"]];
for (var i = 0; i < bandClicks.length; i++) {
  t.FocusedColumnIndex = 2;
  TavloUI.Click(site, bandClicks[i][0], 3);
  WScript.Echo("band header " + bandClicks[i][1] + ": order " + order() + ", focused " + focused());
}
t.BandHeaders = false;
WScript.Echo("band headers " + t.BandHeaders);

// --- A parent band index equal to the number of bands leaves the column in
// the band the grid gives it (the first); defBand_del hides band 0 whatever
// its value.
t.ClearAllObj();
var second = t.AddBandHeader("Second", 0, 0, 100);
column("Text", "in second", 100, second);
column("Text", "in first", 100, 2);
WScript.Echo("parent index = band count: shown " + shown());
t.defBand_del = false;
WScript.Echo("defBand_del false: shown " + shown());

// --- Places: AColIndex puts a column before those added earlier; a band is
// fixed left or right by its kind (another word leaves it unfixed), placed
// first among its siblings by AColIndex, and hides its columns when made
// invisible. A column made with ADisableEditor takes no typed text.
t.ClearAllObj();
function placed(type, caption, band, colIndex, disableEditor) {
  return t.AddColumnHeader(type, caption, "left", "top", "left", "top", true, true, true, false, false, false,
    disableEditor, 100, colIndex, -1, 1, band);
}
placed("Text", "A", 0, -1, false);
placed("Text", "B", 0, 0, false);
placed("Text", "C", 0, -1, true);
WScript.Echo("B at column index 0: shown " + shown());
t.AddRecords("a\u0001b\u0001c");
t.FocusedRecordIndex = 0;
t.FocusedColumnIndex = 2;
TavloUI.Type(site, "z");
TavloUI.PressKey(site, 13);
t.FocusedColumnIndex = 1;
TavloUI.Type(site, "z");
TavloUI.PressKey(site, 13);
WScript.Echo("typed into C and A: " + t.GetValue(0, 2) + " " + t.GetValue(0, 0));
t.ClearAllObj();
var kinds = [["None", "none", true, -1], ["Left", "LEFT", true, -1], ["Right", "right", true, -1],
  ["Hidden", "none", false, -1], ["Odd", "middle", true, -1], ["First", "none", true, 0]];
for (var i = 0; i < kinds.length; i++) {
  var band = t.AddBandHeader(kinds[i][0], 0, 0, 100, kinds[i][2], true, true, false, kinds[i][1], kinds[i][3]);
  placed("Text", "in " + kinds[i][0], band, -1, false);
}
WScript.Echo("bands by kind: shown " + shown());

// --- Hiding from the popup menu ("W" hides the focused column, "X" shows
// what the user hid). With one band no band is hidden; a column created
// invisible stays hidden.
var menuKey = null;
TavloUI.ModalDriver = function (w) {
  if (menuKey)
    TavloUI.Type(w, menuKey);
  WScript.Echo("  menu " + w.Kind + ": " + w.Text);
};
function menu(key) {
  menuKey = key;
  TavloUI.Click(site, 590, 370, TavloUI.mbRight);
}
t.ClearAllObj();
column("Text", "A", 100);
column("Text", "B", 100);
column("Text", "C", 100);
t.AddColumnHeader("Text", "never shown", "left", "top", "left", "top", false);
WScript.Echo("one band: shown " + shown());
t.FocusedColumnIndex = 1;
menu("W");
WScript.Echo("hid B: shown " + shown());
t.FocusedColumnIndex = 1;
WScript.Echo("FocusedColumnIndex 1 is item " + t.FocusedItemIndex);
t.FocusedItemIndex = 1;
WScript.Echo("FocusedItemIndex put 1 takes the shown position: item " + t.FocusedItemIndex + ", position "
  + t.FocusedColumnIndex);
t.FocusedColumnIndex = -1;
menu("W");
WScript.Echo("no focused column, hide: shown " + shown());
menu("X");
WScript.Echo("show hidden: shown " + shown());

// Several bands: hiding X hides its band (though Y is still visible there)
// and the parent band left without a visible child; showing brings them back.
t.ClearAllObj();
t.defBand_del = true;
var person = t.AddBandHeader("Person");
var names = t.AddBandHeader("Names", 0, 0, 0, true, true, true, false, "none", -1, person);
var money = t.AddBandHeader("Money");
column("Text", "X", 100, names);
column("Text", "Y", 100, names);
column("Text", "Z", 100, money);
WScript.Echo("bands: shown " + shown());
t.FocusedColumnIndex = 0;
menu("W");
WScript.Echo("hid X: shown " + shown());
menu("X");
WScript.Echo("show hidden: shown " + shown());
t.FocusedColumnIndex = 2;
menu("W");
WScript.Echo("hid Z: shown " + shown());
t.FocusedColumnIndex = 1;
menu("W");
WScript.Echo("hid Y: shown " + shown());
menu("X");
WScript.Echo("show hidden: shown " + shown());
