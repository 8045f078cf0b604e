// A host prints the control's grid through the report object directly:
// SetGrid with the control itself (the report asks it for GridObject), the
// grid's layout and values as report bands, printed to PDF.
// server: none
// register: libgerlo.so
// register: libkarvo.so
// print-to: grid.pdf
// expect-pdf: grid.pdf 1 이름|금액|홍길동|1,000|김철수|2,500
var tavlo = new ActiveXObject("Gerlo.Tavlo");
tavlo.AddColumnHeader("Text", "이름");
tavlo.AddColumnHeader("Currency", "금액", "right");
tavlo.BeginUpdate();
tavlo.AddRecords("홍길동\u00011000\u0002김철수\u00012500");
tavlo.EndUpdate();

var report = new ActiveXObject("XQuarnRPT.Report");
report.SetGrid(tavlo);
report.AddGridData(true, false);
report.Print();
