// The events a shown control raises: activation, painting, clicks on data
// cells (left only, with the item index) and whether the grid goes on with
// its own click handling, double clicks with the shown column's position,
// key presses the host changes or swallows, and the next page. OnCreate and
// OnSelectionChanged never come. Cell positions: auto width off, column
// widths given, column headers hidden so that the first row is on top.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
var events = [];
function take() {
  var s = events.join(" ");
  events = [];
  return s;
}
var onClick = null;
var onKey = null;
var paints = 0;
function ev_OnActivate() { events.push("OnActivate"); }
function ev_OnDeactivate() { events.push("OnDeactivate"); }
function ev_OnPaint() { paints++; }
function ev_OnClick(record, item) {
  events.push("OnClick(" + record + "," + item + ")");
  if (onClick) onClick(record, item);
}
function ev_OnDblClick(record, position) { events.push("OnDblClick(" + record + "," + position + ")"); }
function ev_OnKeyPress(key) {
  events.push("OnKeyPress(" + key.value + ")");
  if (onKey) onKey(key);
}
function ev_OnNextPage(count) { events.push("OnNextPage(" + count + ")"); }
var never = [];
function ev_OnCreate() { never.push("OnCreate"); }
function ev_OnSelectionChanged() { never.push("OnSelectionChanged"); }
function ev_OnLoadFinish() { events.push("OnLoadFinish"); }
WScript.ConnectObject(t, "ev_");
WScript.Echo("connected: " + take());

t.AutoWidth = false;
t.columHeaderView = false;
t.DetailedView = false;
t.AddColumnHeader("Text", "Name", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Text", "Hidden", "left", "top", "left", "top", false, true, true, false, false, false, false, 100);
t.AddColumnHeader("Text", "Note", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Check", "Done", "center", "center", "left", "top", true, true, true, false, false, false, false, 100);
t.AddRecords("a\u0001h\u0001x\u0001false\u0002b\u0001h\u0001y\u0001false");
WScript.Echo("loaded: " + take());

var form = TavloUI.CreateForm("Events", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
TavloUI.Screenshot(form, "events.png");
WScript.Echo("shown: " + take() + ", painted " + (paints > 0) + ", active " + t.Active);
var other = TavloUI.CreateForm("Other", 100, 60);
other.Show();
WScript.Echo("another form shown: " + take() + ", active " + t.Active);
other.Close();
take();

// Clicks: the shown columns are Name (0 to 99), Note (100 to 199) and Done
// (200 to 299); Hidden is not shown, so Note is item 2 at position 1. Sorted
// descending by Name, the top row shows record 1. A left click opens the
// cell's editor, whose own right click opens no menu of the control: the
// other buttons click Name.
t.columHeaderView = true;
TavloUI.Click(site, 50, 3);
TavloUI.Click(site, 50, 3);
t.columHeaderView = false;
take();
TavloUI.Click(site, 50, 3);
WScript.Echo("left click on Name of the top row: " + take());
TavloUI.Click(site, 150, 3);
WScript.Echo("left click on Note: " + take());
TavloUI.Click(site, 50, 3, TavloUI.mbMiddle);
WScript.Echo("middle click: " + take());
TavloUI.ModalDriver = function (w) {
  events.push("[" + w.Kind + "]");
  TavloUI.PressKey(w, 27);
};
TavloUI.Click(site, 50, 3, TavloUI.mbRight);
WScript.Echo("right click: " + take());
TavloUI.Click(site, 450, 3);
WScript.Echo("click beside the columns: " + take());
TavloUI.DoubleClick(site, 150, 3);
WScript.Echo("double click on Note: " + take());
t.columHeaderView = true;
TavloUI.Click(site, 50, 3);
t.columHeaderView = false;
take();

// A handler that only reads lets the grid toggle the check box it was
// clicked on; one that changes a value makes the grid skip it.
onClick = function (record, item) { t.GetValue(record, item); };
TavloUI.Click(site, 250, 3);
WScript.Echo("reading handler: " + take() + ", checked " + t.GetValue(0, 3));
onClick = function (record, item) { t.SetValue(1, 2, "changed"); };
TavloUI.Click(site, 250, 3);
WScript.Echo("changing handler: " + take() + ", checked " + t.GetValue(0, 3) + ", " + t.GetValue(1, 2));
onClick = function (record, item) { t.AppendValues(); };
TavloUI.Click(site, 250, 3);
WScript.Echo("appending handler: " + take() + ", checked " + t.GetValue(0, 3) + ", records " + t.RecordCount);
t.DeleteRecord(2);
onClick = null;

// Keys: a character typed on a text cell starts editing it; the host may
// substitute another character or swallow the key (0).
TavloUI.Click(site, 50, 3);
take();
onKey = function (key) { if (key.value == 113) key.value = 98; };
TavloUI.Type(site, "q");
TavloUI.PressKey(site, 13);
WScript.Echo("q made b: " + take() + ", value " + t.GetValue(0, 0));
onKey = function (key) { key.value = 0; };
TavloUI.Type(site, "z");
TavloUI.PressKey(site, 13);
WScript.Echo("z swallowed: " + take() + ", value " + t.GetValue(0, 0) + ", focused record " + t.FocusedRecordIndex);
onKey = null;
TavloUI.PressKey(site, 27);
take();
// Without KeyPreview the form no longer sees the grid's keys first.
t.KeyPreview = false;
TavloUI.Type(site, "k");
TavloUI.PressKey(site, 27);
WScript.Echo("KeyPreview off: [" + take() + "], value " + t.GetValue(0, 0));
t.KeyPreview = true;

// The next page: the view scrolled to its last record while the number of
// records is below NextPageLimit (0 at first: never).
var many = [];
for (var i = 0; i < 100; i++) many.push("r" + i);
t.Clear();
t.AddRecords(many.join("\u0002"));
var limits = [0, 100, 1000];
for (var i = 0; i < limits.length; i++) {
  t.NextPageLimit = limits[i];
  TavloUI.PressKey(site, 36, TavloUI.ssCtrl);
  take();
  TavloUI.PressKey(site, 35, TavloUI.ssCtrl);
  WScript.Echo("limit " + limits[i] + ", Ctrl+End: " + take() + ", focused record " + t.FocusedRecordIndex);
}
TavloUI.PressKey(site, 36, TavloUI.ssCtrl);
take();
t.SetTopRecordIndex(1000);
WScript.Echo("limit 1000, SetTopRecordIndex(1000): " + take());
WScript.Echo("OnCreate and OnSelectionChanged: [" + never.join(" ") + "]");
