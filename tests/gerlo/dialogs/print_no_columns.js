// The print window with every column taken out of the chosen list and the
// font size field emptied: Print still writes a report, with its title but
// without data columns.
// server: none
// register: libgerlo.so
// register: libkarvo.so
// print-to: none.pdf
// expect-pdf: none.pdf 1 빈 보고서|1 / 1
// expect-pdf-lacks: none.pdf 계좌번호
// expect-pdf-lacks: none.pdf 110-234
var t = new ActiveXObject("Gerlo.Tavlo");
t.BankName = "기본";
t.GridName = "빈 보고서";
t.Indicator = true;
t.IndicatorShowSeq = true;
t.DefaultSeq = 1;
t.AddColumnHeader("Text", "계좌번호");
t.AddColumnHeader("Text", "고객명");
t.AddRecords("110-234\u0001김민수\u0002220-111\u0001Lee\u0002330-999\u0001박");

TavloUI.ModalDriver = function (w) {
  if (w.Kind != "form") {
    WScript.Echo("unexpected " + w.Kind + ": " + w.Text);
    w.Close();
    return;
  }
  var chosen = w.Find("ListPrintItems");
  while (chosen.Count > 0) {
    TavloUI.ClickItem(chosen, 0);
    TavloUI.Click(w.Find("ImageRemove"));
  }
  w.Find("EditFontSize").Text = "";
  WScript.Echo("chosen: " + chosen.Count + ", available: " + w.Find("ListPrintAvailableItem").Count);
  TavloUI.Click(w.Find("ImagePrint"));
  TavloUI.Click(w.Find("ImageClose"));
};
t.ShowPrint();
WScript.Echo("closed");
