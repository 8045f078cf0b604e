// Members whose work arrives with later parts of the control fail with
// E_NOTIMPL and a message naming the member, never a silent success, and
// leave the grid as it was. Drop a row here when its member is built (and
// cover it where its work is tested).
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
t.AddColumnHeader("Text", "Name");
t.AddColumnHeader("Check", "Done");
t.AddRecords("a\u0001true\u0002b\u0001false");

var later = [
  // check columns and record colours
  ["GetNextCheckedRecord(1)", function () { return t.GetNextCheckedRecord(1); }],
  ["ResetCheckedRecordIndex()", function () { t.ResetCheckedRecordIndex(); }],
  ["GetCheckedRecordCount(1)", function () { return t.GetCheckedRecordCount(1); }],
  ["SetRecordColor(0, 255)", function () { t.SetRecordColor(0, 255); }],
  ["SerRecordTextColor(0, 255)", function () { t.SerRecordTextColor(0, 255); }],
  ["SetRecordDefaultColor(0)", function () { t.SetRecordDefaultColor(0); }],
  ["SetCellStyleTextColor(0, 0, 255)", function () { t.SetCellStyleTextColor(0, 0, 255); }],
  ["SetCellStyleTextColorDefault(0, 0)", function () { t.SetCellStyleTextColorDefault(0, 0); }],
  ["CheckBoxAll", function () { return t.CheckBoxAll; }],
  ["CheckBoxAll =", function () { t.CheckBoxAll = true; }],
  ["SelectHighLight", function () { return t.SelectHighLight; }],
  ["SelectHighLight =", function () { t.SelectHighLight = true; }],
  ["InvertSelect", function () { return t.InvertSelect; }],
  ["InvertSelect =", function () { t.InvertSelect = true; }],
  // styles, fonts and painting
  ["SetStyleProperty(1, 0, 255)", function () { t.SetStyleProperty(1, 0, 255); }],
  ["GetStyleProperty(1, 0)", function () { return t.GetStyleProperty(1, 0); }],
  ["SetColumStyleProperty(0, 1, 0, 255)", function () { t.SetColumStyleProperty(0, 1, 0, 255); }],
  ["GetColumStyleProperty(0, 1, 0)", function () { return t.GetColumStyleProperty(0, 1, 0); }],
  ["GridLineColor", function () { return t.GridLineColor; }],
  ["GridLineColor =", function () { t.GridLineColor = 255; }],
  ["GridLine_set =", function () { t.GridLine_set = "B"; }],
  ["DetailFrameColor", function () { return t.DetailFrameColor; }],
  ["DetailFrameColor =", function () { t.DetailFrameColor = 255; }],
  ["DetailFrameWidth", function () { return t.DetailFrameWidth; }],
  ["DetailFrameWidth =", function () { t.DetailFrameWidth = 2; }],
  ["HeaderBorderColor", function () { return t.HeaderBorderColor; }],
  ["HeaderBorderColor =", function () { t.HeaderBorderColor = 255; }],
  ["GridFontSize", function () { return t.GridFontSize; }],
  ["GridFontSize =", function () { t.GridFontSize = 9; }],
  ["GridFontName", function () { return t.GridFontName; }],
  ["GridFontName =", function () { t.GridFontName = "굴림"; }],
  ["GridFontColor", function () { return t.GridFontColor; }],
  ["GridFontColor =", function () { t.GridFontColor = 255; }],
  ["GridFontStyle", function () { return t.GridFontStyle; }],
  ["GridFontStyle =", function () { t.GridFontStyle = 1; }],
  ["CellHeight", function () { return t.CellHeight; }],
  ["CellHeight =", function () { t.CellHeight = 20; }],
  ["HeaderHeight", function () { return t.HeaderHeight; }],
  ["HeaderHeight =", function () { t.HeaderHeight = 20; }],
  ["BandHeaderHeight", function () { return t.BandHeaderHeight; }],
  ["BandHeaderHeight =", function () { t.BandHeaderHeight = 20; }],
  ["BandHeaderLineCount", function () { return t.BandHeaderLineCount; }],
  ["BandHeaderLineCount =", function () { t.BandHeaderLineCount = 2; }],
  ["Indicator", function () { return t.Indicator; }],
  ["Indicator =", function () { t.Indicator = true; }],
  ["IndicatorSelectColor =", function () { t.IndicatorSelectColor = 255; }],
  ["IndicatorWidth", function () { return t.IndicatorWidth; }],
  ["IndicatorWidth =", function () { t.IndicatorWidth = 30; }],
  // summaries, footers and grouping
  ["SetSummary(0, 1, '', true)", function () { t.SetSummary(0, 1, "", true); }],
  ["SetSubSummary(0, 1, '', true)", function () { t.SetSubSummary(0, 1, "", true); }],
  ["SubSummaryCancel()", function () { t.SubSummaryCancel(); }],
  ["AddGroupItem(0)", function () { t.AddGroupItem(0); }],
  ["GroupExpand()", function () { t.GroupExpand(); }],
  ["Footer", function () { return t.Footer; }],
  ["Footer =", function () { t.Footer = true; }],
  ["FooterLineColor", function () { return t.FooterLineColor; }],
  ["FooterLineColor =", function () { t.FooterLineColor = 255; }],
  ["FooterFrameStyle", function () { return t.FooterFrameStyle; }],
  ["FooterFrameStyle =", function () { t.FooterFrameStyle = 0; }],
  ["FooterSeparatorColor", function () { return t.FooterSeparatorColor; }],
  ["FooterSeparatorColor =", function () { t.FooterSeparatorColor = 255; }],
  ["FooterBorderColor =", function () { t.FooterBorderColor = 255; }],
  // save and print dialogs
  ["ShowSaveForm()", function () { t.ShowSaveForm(); }],
  ["ShowPrint()", function () { t.ShowPrint(); }]
];
for (var i = 0; i < later.length; i++) {
  var label = later[i][0];
  var name = label.replace(/[ (=].*$/, "");
  try {
    later[i][1]();
    WScript.Echo(label + ": succeeded");
  } catch (e) {
    var named = e.message.indexOf(name + " is not implemented yet") >= 0;
    WScript.Echo(label + ": " + (e.number >>> 0).toString(16) + (named ? " named" : " [" + e.message + "]"));
  }
}
WScript.Echo("grid kept: " + t.RecordCount + " records, " + t.ItemCount + " items, " + t.GetValue(0, 0) + " "
  + t.GetValue(0, 1) + " " + t.GetValue(1, 0) + " " + t.GetValue(1, 1));
