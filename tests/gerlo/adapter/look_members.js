// The look members through the automation surface: record and cell colours
// with their index rules, the selection options, view and column style
// properties (unknown kinds and properties read as empty and change
// nothing), grid lines, heights, the indicator, fonts and the detail frame.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + (r === undefined ? "ok" : r)); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
t.AddColumnHeader("Text", "Name");
t.AddColumnHeader("Currency", "Amount");
t.AddRecords("a\u00011\u0002b\u00012\u0002c\u00013");

// Colours: a negative record fails with the list's index error, a record
// beyond the last does nothing, a cell beyond the record's columns fails.
var colour = [
  ["SetRecordColor(-1)", function () { t.SetRecordColor(-1, 255); }],
  ["SerRecordTextColor(-2)", function () { t.SerRecordTextColor(-2, 255); }],
  ["SetRecordDefaultColor(-1)", function () { t.SetRecordDefaultColor(-1); }],
  ["SetCellStyleTextColor(-1, 0)", function () { t.SetCellStyleTextColor(-1, 0, 255); }],
  ["SetCellStyleTextColorDefault(-1, 0)", function () { t.SetCellStyleTextColorDefault(-1, 0); }],
  ["SetRecordColor(3)", function () { t.SetRecordColor(3, 255); }],
  ["SetCellStyleTextColor(9, 0)", function () { t.SetCellStyleTextColor(9, 0, 255); }],
  ["SetRecordColor(1)", function () { t.SetRecordColor(1, 255); }],
  ["SerRecordTextColor(1)", function () { t.SerRecordTextColor(1, 0xFFFFFF); }],
  ["SetRecordDefaultColor(1)", function () { t.SetRecordDefaultColor(1); }],
  ["SetCellStyleTextColor(2, 1)", function () { t.SetCellStyleTextColor(2, 1, 0xFF0000); }],
  ["SetCellStyleTextColor(2, 2)", function () { t.SetCellStyleTextColor(2, 2, 0xFF0000); }],
  ["SetCellStyleTextColor(2, -1)", function () { t.SetCellStyleTextColor(2, -1, 0xFF0000); }],
  ["SetCellStyleTextColorDefault(2, 1)", function () { t.SetCellStyleTextColorDefault(2, 1); }]
];
for (var i = 0; i < colour.length; i++) attempt(colour[i][0], colour[i][1]);
WScript.Echo("records kept: " + t.RecordCount + " " + t.GetText(0, 0) + t.GetText(1, 0) + t.GetText(2, 0));

// Selection options: SelectHighLight is the negation of hiding the
// selection; InvertSelect starts false after set-up.
WScript.Echo("SelectHighLight " + t.SelectHighLight + ", InvertSelect " + t.InvertSelect);
t.SelectHighLight = false;
t.InvertSelect = true;
WScript.Echo("SelectHighLight " + t.SelectHighLight + ", InvertSelect " + t.InvertSelect);

// Style properties: 0 colour ... 7 text colour, by style kind 0 ... 10.
function show(v) { return v === undefined ? "empty" : typeof v + " " + v; }
t.SetStyleProperty(3, 5, 3); // header: bold italic
t.SetStyleProperty(3, 3, "굴림체");
t.SetStyleProperty(3, 4, 11);
t.SetStyleProperty(6, 0, 0x00FFFF);
t.SetStyleProperty(6, 7, 0x0000FF);
t.SetStyleProperty(1, 6, 42);
t.SetStyleProperty(1, 2, -15);
t.SetStyleProperty(1, 1, 0x008000);
WScript.Echo("header style " + show(t.GetStyleProperty(3, 5)) + ", font " + show(t.GetStyleProperty(3, 3)) + " "
  + show(t.GetStyleProperty(3, 4)));
WScript.Echo("selection colour " + show(t.GetStyleProperty(6, 0)) + ", text " + show(t.GetStyleProperty(6, 7)));
WScript.Echo("content tag " + show(t.GetStyleProperty(1, 6)) + ", height " + show(t.GetStyleProperty(1, 2))
  + ", size " + show(t.GetStyleProperty(1, 4)) + ", font colour " + show(t.GetStyleProperty(1, 1)));
t.SetStyleProperty(3, 5, 16 + 8 + 4); // bits past the four are dropped
WScript.Echo("header style 28 reads " + show(t.GetStyleProperty(3, 5)));
var unknown = [[11, 0], [-1, 0], [3, 8], [3, -1]];
for (var i = 0; i < unknown.length; i++) {
  var k = unknown[i];
  attempt("SetStyleProperty(" + k + ")", function () { t.SetStyleProperty(k[0], k[1], 1); });
  WScript.Echo("GetStyleProperty(" + k + ") " + show(t.GetStyleProperty(k[0], k[1])));
}
attempt("SetStyleProperty(1, 0, 'x')", function () { t.SetStyleProperty(1, 0, "x"); });

// Column styles: content, footer and header only.
t.SetColumStyleProperty(1, 1, 0, 0xEEEEEE);
t.SetColumStyleProperty(1, 2, 7, 0x0000FF);
t.SetColumStyleProperty(1, 3, 5, 1);
WScript.Echo("column 1: content " + show(t.GetColumStyleProperty(1, 1, 0)) + ", footer text "
  + show(t.GetColumStyleProperty(1, 2, 7)) + ", header style " + show(t.GetColumStyleProperty(1, 3, 5)));
WScript.Echo("column 1 selection style " + show(t.GetColumStyleProperty(1, 6, 0)) + ", property 9 "
  + show(t.GetColumStyleProperty(1, 1, 9)));
attempt("GetColumStyleProperty(5, 1, 0)", function () { return t.GetColumStyleProperty(5, 1, 0); });

// Grid lines: only the exact upper-case letters count.
t.GridLineColor = 0x00FF00;
WScript.Echo("GridLineColor " + t.GridLineColor);
var letters = ["h", "H", "x", "", "N", "V", "B"];
for (var i = 0; i < letters.length; i++) attempt("GridLine_set " + JSON.stringify(letters[i]), function () { t.GridLine_set = letters[i]; });

// Heights, indicator and its numbers.
WScript.Echo("CellHeight " + t.CellHeight + ", HeaderHeight " + t.HeaderHeight + ", BandHeaderHeight "
  + t.BandHeaderHeight + ", BandHeaderLineCount " + t.BandHeaderLineCount);
t.CellHeight = 24; t.HeaderHeight = 30; t.BandHeaderHeight = 22; t.BandHeaderLineCount = 2;
WScript.Echo("CellHeight " + t.CellHeight + ", HeaderHeight " + t.HeaderHeight + ", BandHeaderHeight "
  + t.BandHeaderHeight + ", BandHeaderLineCount " + t.BandHeaderLineCount);
WScript.Echo("Indicator " + t.Indicator + " " + t.IndicatorWidth + ", seq " + t.IndicatorShowSeq + " from " + t.DefaultSeq);
t.Indicator = true; t.IndicatorWidth = 30; t.IndicatorShowSeq = true; t.DefaultSeq = 0; t.IndicatorSelectColor = 255;
WScript.Echo("Indicator " + t.Indicator + " " + t.IndicatorWidth + ", seq " + t.IndicatorShowSeq + " from " + t.DefaultSeq);

// The grid's font: style puts keep the low four bits.
WScript.Echo("font " + t.GridFontName + " " + t.GridFontSize + " " + t.GridFontColor + " " + t.GridFontStyle);
t.GridFontName = "굴림체"; t.GridFontSize = 12; t.GridFontColor = 0x800000; t.GridFontStyle = 16 + 2;
WScript.Echo("font " + t.GridFontName + " " + t.GridFontSize + " " + t.GridFontColor + " " + t.GridFontStyle);

// The detail frame of the root level.
WScript.Echo("detail frame " + t.DetailFrameColor + " " + t.DetailFrameWidth);
t.DetailFrameColor = 0x0000FF; t.DetailFrameWidth = 3;
WScript.Echo("detail frame " + t.DetailFrameColor + " " + t.DetailFrameWidth);
