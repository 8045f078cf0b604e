// The layout members and menu items in one process: the snapshot (SaveInit,
// LoadInit, LoadFromInit), the layout file read by EndUpdate until a read
// succeeds and by LoadFromRegstry, "C:\Data" and "C:\Data\" naming the same
// file, a file that no longer fits the grid, and saving without DefaultPath.
// server: none
// register: libgerlo.so
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
form.Show();
var message = null;
var menuKey = null;
TavloUI.ModalDriver = function (w) {
  if (w.Kind == "popup_menu")
    TavloUI.Type(w, menuKey);
  else if (w.Kind == "message_box") {
    WScript.Echo("  message: " + w.Text);
    w.Close();
  } else if (w.Kind == "search") {
    TavloUI.Type(w.Find("EditLeft"), "2024-01-01");
    TavloUI.Type(w.Find("EditRight"), "2024-12-31");
    TavloUI.Click(w.Find("Image4"));
  }
};

// A host's grid: the first column's type is the argument.
function start(path, firstType) {
  var t = new ActiveXObject("Gerlo.Tavlo");
  t.BankName = "기본";
  t.DefaultPath = path;
  t.GridName = "Accounts";
  var site = form.AddObject(t, 10, 10, 598, 383);
  t.AddColumnHeader(firstType, "A", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
  t.AddColumnHeader("Text", "B", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
  t.AddColumnHeader("Text", "C", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
  sites.push([t, site]);
  return t;
}
var sites = [];
function menu(t, key) {
  menuKey = key;
  for (var i = 0; i < sites.length; i++)
    if (sites[i][0] == t)
      TavloUI.Click(sites[i][1], 300, 350, TavloUI.mbRight);
}
function widths(t) {
  var w = [];
  for (var i = 0; i < t.ItemCount; i++)
    w.push(t.GetColumn(i).Width);
  return w.join(",");
}
function tryCall(name, call) {
  try {
    call();
    WScript.Echo(name + ": succeeded");
  } catch (e) {
    WScript.Echo(name + ": " + e.message);
  }
}

WScript.Echo("--- snapshot");
var t = start("C:\\Data", "Date");
t.GetColumn(0).Width = 55;
t.LoadInit();
WScript.Echo("LoadInit returns to the columns as added: " + widths(t));
t.GetColumn(1).Width = 66;
t.SaveInit();
t.GetColumn(1).Width = 77;
t.LoadFromInit();
WScript.Echo("LoadFromInit returns to SaveInit: " + widths(t));

WScript.Echo("--- the file, from the menu, and read by the first EndUpdate");
t.GetColumn(2).Width = 150;
t.AddRecords("2024-03-01\u0001x\u0001y\u00022023-03-01\u0001z\u0001w");
t.FocusedItemIndex = 0;
menu(t, "U");
WScript.Echo("rows after a date search: " + t.RowCount);
menu(t, "Y");
var u = start("C:\\Data\\", "Date");
u.AddRecords("2024-03-01\u0001x\u0001y\u00022023-03-01\u0001z\u0001w");
WScript.Echo("before EndUpdate: " + widths(u) + " rows " + u.RowCount);
u.BeginUpdate();
u.EndUpdate();
WScript.Echo("after EndUpdate: " + widths(u) + " rows " + u.RowCount);
u.GetColumn(2).Width = 10;
u.BeginUpdate();
u.EndUpdate();
WScript.Echo("a second EndUpdate reads nothing: " + widths(u));
u.LoadFromRegstry();
WScript.Echo("LoadFromRegstry reads it again: " + widths(u));

WScript.Echo("--- a file the grid cannot take fails EndUpdate until it reads");
var v = start("C:\\Data", "Check");
tryCall("EndUpdate", function () { v.EndUpdate(); });
tryCall("EndUpdate again", function () { v.EndUpdate(); });
WScript.Echo("widths unchanged: " + widths(v));
menu(v, "Z");
tryCall("EndUpdate after 초기설정복구", function () { v.EndUpdate(); });
var w = start("C:\\Data", "Date");
w.EndUpdate();
WScript.Echo("the next start shows the host's layout: " + widths(w));

WScript.Echo("--- a file naming more columns than the grid has is dropped");
menu(t, "Y");
var x = start("C:\\Data", "Date");
x.ClearAllObj();
x.AddColumnHeader("Date", "A");
x.EndUpdate();
WScript.Echo("one column, width " + widths(x));
tryCall("LoadFromRegstry", function () { t.LoadFromRegstry(); });
WScript.Echo("the file is gone: " + widths(t));

WScript.Echo("--- without DefaultPath");
var y = start("", "Date");
y.EndUpdate();
menu(y, "Y");
tryCall("LoadFromRegstry", function () { y.LoadFromRegstry(); });
tryCall("SaveInit", function () { y.SaveInit(); });
tryCall("LoadInit", function () { y.LoadInit(); });
