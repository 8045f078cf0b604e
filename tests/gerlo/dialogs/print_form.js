// The print window through the control's automation surface: ShowPrint with
// the control's print settings, the title and font size fields, the column
// chooser, Print to the file printer (the PDF holds the chosen columns under
// the typed title) and Preview (the report library's preview window opens
// and the modal driver closes it), then Close.
// server: none
// register: libgerlo.so
// register: libkarvo.so
// expect-png: print-form.png 744x510
// print-to: print-form.pdf
// expect-pdf: print-form.pdf 1 월간 거래 내역|조회기간: 2024년|계좌번호|잔액|110-234-567890|1,234,567|220-111-000001|-2,500
// expect-pdf-lacks: print-form.pdf 김민수
var t = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
form.AddObject(t, 10, 10, 598, 383);
form.Show();
t.BankName = "기본";
t.GridName = "거래";
t.SearchCondition = "조회기간: 2024년";
t.ItemsetView = true;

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
    WScript.Echo("unexpected " + w.Kind + " " + w.Caption + ": " + w.Text);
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

steps = [
  function (w) {
    WScript.Echo("window \"" + w.Caption + "\" " + w.ClientWidth + "x" + w.ClientHeight);
    WScript.Echo("title \"" + w.Find("EditPageTitle").Text + "\", font size " + w.Find("EditFontSize").Text);
    WScript.Echo("can be printed: " + list(w, "ListPrintAvailableItem"));
    WScript.Echo("will be printed: " + list(w, "ListPrintItems"));
    w.Find("EditPageTitle").Text = "";
    TavloUI.Type(w.Find("EditPageTitle"), "월간 거래 내역");
    WScript.Echo("above the grid: " + w.Find("LabelPageTitle").Caption);
    w.Find("EditFontSize").Text = "";
    TavloUI.Type(w.Find("EditFontSize"), "1x1");
    WScript.Echo("font size " + w.Find("EditFontSize").Text);
    TavloUI.ClickItem(w.Find("ListPrintItems"), 1);
    TavloUI.Click(w.Find("ImageRemove"));
    WScript.Echo("will be printed: " + list(w, "ListPrintItems"));
    TavloUI.Screenshot(w, "print-form.png");
    TavloUI.Click(w.Find("ImagePrint"));
    TavloUI.Click(w.Find("ImagePreview"));
    TavloUI.Click(w.Find("ImageClose"));
  },
  function (w) {
    WScript.Echo("preview: " + w.Kind + " " + w.Name + " \"" + w.Caption + "\"");
    w.Close();
  }
];
t.ShowPrint();
WScript.Echo("closed; steps left: " + steps.length);
