// The popup menu's search and cancel search through the search dialog: the
// panel the focused column's editor chooses, typing and Enter, the True/False
// choice, a date range typed without separators, two searches at once, a
// column made with filtering off, an empty word, Cancel, and English.
// server: none
// register: libgerlo.so
// expect-png: search.png 387x217
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.BankName = "기본";

function column(type, caption, filtering) {
  return t.AddColumnHeader(type, caption, "left", "top", "left", "top", true, true, true,
    false, false, false, false, 80, -1, -1, 1, 0, filtering);
}
column("Text", "이름", true);
column("Check", "활성", true);
column("Date", "개설일", true);
column("Currency", "잔액", true);
column("Text", "메모", false);
t.BeginUpdate();
t.AddRecords(["abc\u0001true\u00012023-12-31\u0001100\u0001x",
  "xABCx\u0001false\u00012024-01-01\u0001200\u0001abc",
  "ab c\u0001true\u00012024-01-15\u0001300\u0001y",
  "kim\u0001false\u00012024-01-31\u0001400\u0001z",
  "lee\u0001true\u00012024-02-01\u0001500\u0001w"].join("\u0002"));
t.EndUpdate();

function rows() {
  var names = [];
  for (var r = 0; r < t.RowCount; r++)
    names.push(t.GetText(t.RowIndexToRecordIndex(r), 0));
  return names.join(",");
}

// The driver answers the menu with its accelerator key, then the dialog with
// the steps the test set.
var menuKey = null;
var steps = null;
var shot = false;
TavloUI.ModalDriver = function (w) {
  if (w.Kind == "popup_menu") {
    TavloUI.Type(w, menuKey);
    return;
  }
  if (w.Kind == "message_box") {
    WScript.Echo("  message: " + w.Text);
    w.Close();
    return;
  }
  var shown = [];
  var panels = ["FSearchStr", "FSearchBool", "FBetweenSearch"];
  for (var i = 0; i < panels.length; i++)
    if (w.Find(panels[i]).Visible)
      shown.push(panels[i]);
  WScript.Echo("  dialog \"" + w.Caption + "\" " + w.ClientWidth + "x" + w.ClientHeight + " " + shown.join(",")
    + " caption " + w.Find("Label1").Caption + "|" + w.Find("Label4").Caption + "|" + w.Find("Label5").Caption
    + " " + w.Find("Label2").Caption);
  if (!shot) {
    shot = true;
    TavloUI.Screenshot(w, "search.png");
  }
  steps(w);
  WScript.Echo("  result " + w.ModalResult);
};
function search(item, key, how) {
  t.FocusedItemIndex = item;
  menuKey = key;
  steps = how;
  TavloUI.Click(site, 300, 300, TavloUI.mbRight);
}
function typeWord(word) {
  return function (w) {
    TavloUI.Type(w.Find("EditSch"), word);
    TavloUI.PressKey(w.Find("EditSch"), 13);
  };
}

WScript.Echo("word abc on 이름");
search(0, "U", typeWord("abc"));
WScript.Echo("rows " + rows());
WScript.Echo("cancel search");
search(0, "V", null);
WScript.Echo("rows " + rows());

WScript.Echo("an empty word stays open; the search picture does nothing; close cancels");
search(0, "U", function (w) {
  TavloUI.Click(w.Find("ButtonSearch"));
  TavloUI.PressKey(w.Find("EditSch"), 13);
  WScript.Echo("  still open " + (w.ModalResult == 0));
  TavloUI.Click(w.Find("ButtonClose"));
});
WScript.Echo("rows " + rows());

WScript.Echo("False on 활성");
search(1, "U", function (w) {
  TavloUI.Click(w.Find("RadioButtonFalse"));
  TavloUI.Click(w.Find("ButtonSearch2"));
});
WScript.Echo("rows " + rows());
search(0, "V", null);

WScript.Echo("date range typed without separators, Enter in an empty left box stays");
search(2, "U", function (w) {
  TavloUI.PressKey(w.Find("EditLeft"), 13);
  WScript.Echo("  focus on EditLeft " + w.Find("EditLeft").Focused);
  TavloUI.Type(w.Find("EditLeft"), "20240101");
  TavloUI.PressKey(w.Find("EditLeft"), 13);
  WScript.Echo("  focus on EditRight " + w.Find("EditRight").Focused);
  TavloUI.Type(w.Find("EditRight"), "2024/01/31");
  TavloUI.PressKey(w.Find("EditRight"), 13);
});
WScript.Echo("rows " + rows());

WScript.Echo("and a currency range on 잔액 (no date rewriting)");
search(3, "U", function (w) {
  TavloUI.Type(w.Find("EditLeft"), "150");
  TavloUI.Type(w.Find("EditRight"), "350");
  TavloUI.Click(w.Find("Image4"));
});
WScript.Echo("rows " + rows());
search(0, "V", null);

WScript.Echo("메모 was made with filtering off: the search changes nothing");
search(4, "U", typeWord("abc"));
WScript.Echo("rows " + rows());

WScript.Echo("a range the grid cannot read is reported and filters nothing");
search(3, "U", function (w) {
  TavloUI.Type(w.Find("EditLeft"), "many");
  TavloUI.Click(w.Find("Image4"));
});
WScript.Echo("rows " + rows());

WScript.Echo("English");
t.SetLanguage("eng");
search(0, "U", function (w) {
  WScript.Echo("  " + w.Find("Label7").Caption + "/" + w.Find("Label8").Caption + " search at "
    + w.Find("ButtonSearch").Left + ", close at " + w.Find("ButtonClose").Left);
  TavloUI.Click(w.Find("ButtonClose"));
});
WScript.Echo("done");
