// The detail window through the control's automation surface: ShowDetailed,
// its failure for a record the grid does not have, and the double click.
// server: none
// register: libgerlo.so
// expect-png: detail.png 281x139
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
WScript.ConnectObject(t, "grid_");
function grid_OnDblClick(record, position) { WScript.Echo("OnDblClick " + record + " " + position); }

function column(type, caption) {
  return t.AddColumnHeader(type, caption, "left", "top", "center", "center", true, true, true,
    false, false, false, false, 0, -1, -1, 1, 0);
}
column("Text", "계좌번호");
column("Text", "고객명");
column("Currency", "잔액");
column("Date", "개설일");
t.BeginUpdate();
t.AddRecords("110-234-567890\u0001김민수\u00011234567.5\u00012024-01-15\u0002"
  + "220-111-000001\u0001Lee Jiwoo\u0001-2500");
t.EndUpdate();

var shots = 0;
TavloUI.ModalDriver = function (w) {
  var texts = [];
  for (var i = 0; w.Find("ContentLabel" + i); i++)
    texts.push(w.Find("HeaderLabel" + i).Caption + "=" + w.Find("ContentLabel" + i).Caption);
  WScript.Echo("window \"" + w.Caption + "\" " + w.ClientWidth + "x" + w.ClientHeight + ": " + texts.join(", "));
  if (shots++ == 0)
    TavloUI.Screenshot(w, "detail.png");
  w.Close();
};

WScript.Echo("DetailedView " + t.DetailedView);
t.ShowDetailed(0);
try {
  t.ShowDetailed(t.RecordCount);
  WScript.Echo("ShowDetailed(RecordCount) succeeded");
} catch (e) {
  WScript.Echo("ShowDetailed(RecordCount): " + e.message);
}

// A double click on the second data row: the window, then the event.
var rowY = 50;
TavloUI.DoubleClick(site, 150, rowY);
t.DetailedView = false;
TavloUI.DoubleClick(site, 150, rowY);
// A window opened after the switch to English speaks English.
t.SetLanguage("eng");
t.ShowDetailed(1);
WScript.Echo("done");
