// The grid control in a real window, searched as a person would: driven
// from outside by windowed_search_test.sh with xdotool (a right click, the
// menu's "검색", typing into the search dialog and Enter). The windows stay
// up for the person: the driver only says where they are. The key q prints
// the rows the grid shows and ends the script.
var form = TavloUI.CreateForm("Tavlo search window", 640, 400);
var t = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(t, 20, 20, 600, 360);
t.BankName = "기본";
t.AddColumnHeader("Text", "이름", "left", "top", "left", "top", true, true, true, false, false, false, true, 200);
t.AddColumnHeader("Currency", "잔액", "left", "top", "left", "top", true, true, true, false, false, false, true, 200);
t.AddRecords("abc\u0001100\u0002kim\u0001200\u0002xabcx\u0001300\u0002lee\u0001400");
t.FocusedItemIndex = 0;

WScript.ConnectObject(t, "grid_");
function grid_OnKeyPress(key) {
  if (key == 113) { // q
    var names = [];
    for (var r = 0; r < t.RowCount; r++)
      names.push(t.GetText(t.RowIndexToRecordIndex(r), 0));
    WScript.Echo("rows " + names.join(","));
    WScript.Quit(0);
  }
}
TavloUI.ModalDriver = function (w) {
  if (w.Kind == "popup_menu")
    WScript.Echo("menu " + w.ScreenLeft + " " + w.ScreenTop + " " + w.MenuItems.join("|"));
  else
    WScript.Echo("dialog " + w.Kind + " " + w.Caption);
};

form.Show();
WScript.Sleep(200);
WScript.Echo("backend " + TavloUI.Backend);
// A data row's cell, in the form's client area: a line of column headers
// (20 pixels), then rows of 20.
WScript.Echo("cell " + (site.Left + 100) + " " + (site.Top + 20 + 30));
TavloUI.Run();
WScript.Echo("closed without q");
