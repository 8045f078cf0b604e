// One start of a host that shows the same grid each time (same DefaultPath
// and GridName): layout_round_trip_test.sh runs it several times in one
// system root. Each run prints the layout it finds after loading ("state"),
// then does what its argument says:
//   arrange  the user changes widths, order, hidden columns, sorting and
//            searches, the host adds a footer sum and grouping, then
//            "보기저장" (Y);
//   restore  "초기설정복구" (Z);
//   look     nothing more.
var action = WScript.Arguments(0);
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
var t = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.BankName = "기본";
t.DefaultPath = "C:\\Data";
t.GridName = "Round/Trip";

var captions = ["이름", "잔액", "개설일", "활성", "메모"];
var types = ["Text", "Currency", "Date", "Check", "Text"];
for (var i = 0; i < captions.length; i++)
  t.AddColumnHeader(types[i], captions[i], "left", "top", "left", "top", true, true, true, false, true, false,
    false, 100);
var records = [];
for (var r = 0; r < 12; r++)
  records.push("고객" + (r % 4) + "\u0001" + (r * 1000 + 250) + "\u00012024-01-" + (10 + r) + "\u0001"
    + (r % 2 == 0) + "\u0001memo " + r);
t.BeginUpdate();
t.AddRecords(records.join("\u0002"));
t.EndUpdate();

function state() {
  var parts = [];
  for (var i = 0; i < t.ItemCount; i++) {
    var c = t.GetColumn(i);
    parts.push(c.Caption + ":w" + c.Width + ":c" + c.ColIndex + (c.Visible ? "" : ":hidden") + ":f" + c.FooterKind);
  }
  // Groups start collapsed, whoever grouped: shown expanded, a group row
  // shows as the first record of its group, so grouping doubles a row.
  t.GroupExpand();
  var rows = [];
  for (var r = 0; r < t.RowCount; r++) {
    rows.push(t.GetText(t.RowIndexToRecordIndex(r), 1));
  }
  return parts.join(" ") + " rows " + rows.join("|");
}
WScript.Echo("state " + state());

var steps = null;
TavloUI.ModalDriver = function (w) {
  if (w.Kind == "popup_menu") {
    TavloUI.Type(w, steps.shift());
    return;
  }
  if (w.Kind == "message_box") {
    WScript.Echo("message: " + w.Text);
    w.Close();
    return;
  }
  steps.shift()(w);
};
function menu(keys) {
  steps = keys;
  TavloUI.Click(site, 300, 350, TavloUI.mbRight);
}

if (action == "arrange") {
  t.GetColumn(0).Width = 160;
  t.GetColumn(4).ColIndex = 0;
  t.GetColumn(3).Visible = false;
  // Sorting by clicks on the 잔액 header (the third shown): descending.
  TavloUI.Click(site, 390, 10);
  TavloUI.Click(site, 390, 10);
  // Focus by shown position: 메모, 이름, 잔액, 개설일.
  t.FocusedColumnIndex = 2;
  menu(["U", function (w) {
    TavloUI.Type(w.Find("EditLeft"), "1000");
    TavloUI.Type(w.Find("EditRight"), "9000");
    TavloUI.Click(w.Find("Image4"));
  }]);
  t.FocusedColumnIndex = 1;
  menu(["U", function (w) {
    TavloUI.Type(w.Find("EditSch"), "고객1");
    TavloUI.PressKey(w.Find("EditSch"), 13);
  }]);
  // The host's own buttons: a footer sum and grouping by 개설일.
  t.SetSummary(1, 5, "", true);
  t.AddGroupItem(2);
  WScript.Echo("arranged " + state());
  menu(["Y"]);
  // Saving twice: the second save is what the next start finds.
  t.GetColumn(2).Width = 120;
  menu(["Y"]);
  WScript.Echo("saved " + state());
} else if (action == "restore") {
  menu(["Z"]);
  WScript.Echo("restored " + state());
}
