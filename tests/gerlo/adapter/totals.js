// Summaries, footers and grouping through the automation surface: footer
// summaries of each kind (9 names none), the footer's visibility, group
// levels in the order AddGroupItem gives them, expanding, cancelling only
// those groupings, and the footer look that every control of the process
// shares.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + (r === undefined ? "ok" : r)); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function rows() {
  var s = [];
  for (var r = 0; r < t.RowCount; r++) s.push(t.RowIndexToRecordIndex(r));
  return t.RowCount + " rows [" + s.join(",") + "]";
}
t.AddColumnHeader("Text", "Branch");
t.AddColumnHeader("Text", "Team");
t.AddColumnHeader("Currency", "Amount");
t.AddColumnHeader("Text", "Region");
t.AddRecords("B\u0001x\u00011000\u0001north\u0002A\u0001y\u00012500.5\u0001south\u0002B\u0001y\u0001-300\u0001north\u0002"
  + "A\u0001x\u000140\u0001north");

// Footer summaries: kind 5 sums with its format and shows the footer; kind
// 4 with false removes it and hides the footer; kind 9 is no summary but
// the footer follows the call; an item out of range changes nothing.
WScript.Echo("Footer " + t.Footer);
var calls = [
  ["SetSummary(2, fkSum)", function () { t.SetSummary(2, 5, ",0.00", true); }],
  ["SetSummary(2, fkNone)", function () { t.SetSummary(2, 4, "", false); }],
  ["SetSummary(2, 9)", function () { t.SetSummary(2, 9, "합계 ,0", true); }],
  ["SetSummary(7, fkSum)", function () { t.SetSummary(7, 5, "", false); }],
  ["SetSummary(-1, fkSum)", function () { t.SetSummary(-1, 5, "", false); }],
  ["SetSubSummary(2, fkCount)", function () { t.SetSubSummary(2, 1, "0건", true); }],
  ["SetSubSummary(9, fkCount)", function () { t.SetSubSummary(9, 1, "", true); }]
];
for (var i = 0; i < calls.length; i++) {
  attempt(calls[i][0], calls[i][1]);
  WScript.Echo("  Footer " + t.Footer);
}
t.Footer = false;
WScript.Echo("Footer put false: " + t.Footer);

// Grouping: each AddGroupItem becomes the outermost level. Groups start
// collapsed: the rows are group rows until GroupExpand.
WScript.Echo("plain: " + rows());
t.AddGroupItem(1);
WScript.Echo("by team: " + rows());
t.AddGroupItem(3);
WScript.Echo("by region, then team: " + rows());
t.GroupExpand();
WScript.Echo("expanded: " + rows());
attempt("AddGroupItem(4)", function () { t.AddGroupItem(4); });
attempt("AddGroupItem(-1)", function () { t.AddGroupItem(-1); });
WScript.Echo("still: " + rows());
t.SubSummaryCancel();
WScript.Echo("cancelled: " + rows());
t.SubSummaryCancel();
WScript.Echo("again: " + rows());

// The report footer's text is kept apart from the grid's footer.
t.FooterContents = "합계 페이지";
WScript.Echo("FooterContents " + t.FooterContents + ", Footer " + t.Footer);

// The footer look is the process's: a second control reads what the first
// set; HeaderBorderColor also sets the footer line colour.
function look(c) {
  return "line " + c.FooterLineColor + ", frame " + c.FooterFrameStyle + ", separator " + c.FooterSeparatorColor
    + ", header border " + c.HeaderBorderColor;
}
WScript.Echo("first: " + look(t));
t.FooterLineColor = 255;
t.FooterFrameStyle = 0;
t.FooterSeparatorColor = 0xFF0000;
t.FooterBorderColor = 0x00FF00;
var second = new ActiveXObject("Gerlo.Tavlo");
WScript.Echo("second: " + look(second));
second.HeaderBorderColor = 0x808080;
WScript.Echo("first: " + look(t));
t.FooterFrameStyle = 7;
WScript.Echo("second: " + look(second));
