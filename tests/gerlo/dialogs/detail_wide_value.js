// The detail window of a record whose memo is wider than the screen, and
// whose check column holds no value: the window keeps to the screen and the
// memo wraps within its cell, whole; the check column shows an empty text.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
t.AddColumnHeader("Text", "메모");
t.AddColumnHeader("Check", "확인");
var memo = "";
for (var i = 0; i < 300; i++)
  memo += "긴 메모 " + i + " ";
t.AddRecords(memo + "\u0001");
TavloUI.ModalDriver = function (w) {
  var text = w.Find("ContentLabel0");
  var cell = w.Find("ContentCell0");
  WScript.Echo("window " + w.ClientWidth + " wide");
  WScript.Echo("memo wraps " + text.WordWrap + ", taller than a row " + (cell.Height > 21)
    + ", inside its cell " + (text.Top + text.Height <= cell.Top + cell.Height)
    + ", right edge " + (cell.Left + cell.Width));
  WScript.Echo("check: [" + w.Find("ContentLabel1").Caption + "]");
  w.Close();
};
t.ShowDetailed(0);
