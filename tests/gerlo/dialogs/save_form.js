// The save window through the control's automation surface: ShowSaveForm,
// the column chooser, a spreadsheet and a text file chosen in the file
// dialog, the overwrite question answered Cancel (the dialog comes back),
// and Close.
// server: none
// register: libgerlo.so
// expect-png: save-form.png 744x487
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.BankName = "기본";
t.DefaultPath = TavloUI.OutputDir;
t.GridName = "거래";

function column(type, caption) {
  return t.AddColumnHeader(type, caption, "left", "top", "center", "center", true, true, true,
    false, false, false, false, 90, -1, -1, 1, 0);
}
column("Text", "계좌번호");
column("Text", "고객명");
column("Currency", "잔액");
column("Check", "승인");
t.BeginUpdate();
t.AddRecords("110-234-567890\u0001김민수\u00011234567\u0001true\u0002"
  + "220-111-000001\u0001Lee & <Co>\u0001-2500\u0001false");
t.EndUpdate();

var steps = [];
TavloUI.ModalDriver = function (w) {
  var step = steps.shift();
  if (!step) {
    WScript.Echo("unexpected " + w.Kind + " " + w.Caption);
    w.Close();
    return;
  }
  step(w);
};
function list(w, name) {
  var box = w.Find(name);
  var texts = [];
  for (var i = 0; i < box.Count; i++)
    texts.push(box.Item(i));
  return texts.join(", ");
}
function choose(name) {
  return function (w) {
    WScript.Echo(w.Kind + " proposes " + w.Find("FileName").Text.replace(/[0-9]{8}/, "<date>"));
    w.Find("FileName").Text = name;
    TavloUI.Click(w.Find("Save"));
  };
}
function answer(button) {
  return function (w) {
    WScript.Echo(w.Kind + " \"" + w.Caption + "\": " + w.Text.replace(/\r\n/g, " / ") + " -> " + button);
    TavloUI.Click(w.Find(button));
  };
}

steps = [
  function (w) {
    WScript.Echo("window \"" + w.Caption + "\" " + w.ClientWidth + "x" + w.ClientHeight);
    WScript.Echo("can be saved: " + list(w, "ListPrintAvailableItem"));
    WScript.Echo("will be saved: " + list(w, "ListPrintItems"));
    TavloUI.ClickItem(w.Find("ListPrintAvailableItem"), 0);
    TavloUI.Click(w.Find("ImageAdd"));
    WScript.Echo("will be saved: " + list(w, "ListPrintItems"));
    TavloUI.Screenshot(w, "save-form.png");
    TavloUI.Click(w.Find("ImageSaveToExcel"));
    TavloUI.Click(w.Find("ImageSaveToExcel"));
    TavloUI.Click(w.Find("ImageSaveToText"));
    TavloUI.Click(w.Find("ImageClose"));
  },
  choose("report"), answer("OK"),
  choose("report"), answer("Cancel"), choose("report2"), answer("OK"),
  choose("list"), answer("OK")
];
t.ShowSaveForm();
WScript.Echo("closed; steps left: " + steps.length);
