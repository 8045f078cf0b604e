// The six column-properties objects through late binding: each taken from
// its column's GetProperties, every member read, written and read back
// (inert members accept the write and change nothing), the alignment rule
// of these objects (out-of-range numbers mean left or top), the mask kind
// names, the currency minimum as a currency value, and each class created
// directly, which stands for no editor.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function show(value) {
  return typeof value == "string" ? "[" + value + "]" : String(value);
}
// Each member read, written with a value and read back.
function exercise(label, p, writes) {
  WScript.Echo(label + ":");
  for (var i = 0; i < writes.length; i++) {
    var name = writes[i][0], value = writes[i][1];
    var before = p[name];
    attempt("  " + name + " " + show(before) + " := " + show(value), function () { p[name] = value; return show(p[name]); });
  }
}
var kinds = ["Check", "Text", "Hyperlink", "Date", "Mask", "Currency"];
for (var i = 0; i < kinds.length; i++)
  t.AddColumnHeader(kinds[i], kinds[i], "center", "bottom");
function properties(item) {
  return t.GetColumn(item).GetProperties();
}

var check = properties(0);
exercise("check", check, [["NullStyle", 1], ["NullStyle", 3], ["NullStyle", 2], ["AlignHorz", 1], ["AlignHorz", 7],
  ["ReadOnly", true], ["ReadOnly", 0]]);

var text = properties(1);
exercise("text", text, [["AlignHorz", 2], ["AlignHorz", 5], ["AlignVert", 1], ["AlignVert", -3], ["ReadOnly", -1],
  ["AutoSelect", false], ["HideSelection", false], ["MaxLength", 12], ["UseLeftAlignmentOnEditing", false],
  ["ValidateOnEnter", true]]);

var link = properties(2);
exercise("hyperlink", link, [["AlignHorz", 1], ["AlignVert", 2], ["ReadOnly", true], ["AutoComplete", true],
  ["AutoSelect", true], ["LinkColor", 255], ["Prefix", "ftp://"], ["SingleClick", false],
  ["UseLeftAlignmentOnEditing", true], ["ValidateOnEnter", true]]);

var date = properties(3);
exercise("date", date, [["AlignHorz", 1], ["AlignVert", 0], ["ReadOnly", true], ["ArrowForYear", false],
  ["ClearButton", false], ["NowButton", true], ["TodayButton", true], ["DateOnError", "today"], ["InputKind", "smart"],
  ["Kind", "DateTime"], ["MaxDate", "2030-01-01"], ["MinDate", "2000-01-01"], ["PostPopupValeOnTab", true],
  ["SaveTime", true], ["ShowTime", true], ["UseLeftAlignmentOnEditing", true], ["ValidateOnError", true],
  ["YearsInMonthList", true]]);

var mask = properties(4);
exercise("mask", mask, [["AlignHorz", 1], ["AlignVert", 2], ["AlwaysShowBlanksAndLiterals", true],
  ["CaseInsensitive", true], ["EchoMode", "eye"], ["EditMask", "000-00"], ["HideSelection", false],
  ["IgnoreMaskBlank", true], ["MaskKind", "REGEXPR"], ["MaskKind", "wildcard"], ["EditMask", "[0-9]+"],
  ["MaskKind", "regexprex"], ["MaskKind", "Standard"], ["MaxLength", 6], ["PasswordChar", "*"],
  ["UseLeftAlignmentOnEditing", false], ["ValidateOnEnter", true], ["ReadOnly", true]]);
attempt("  EditMask := '[0-9' (not a valid expression)", function () { mask.MaskKind = "RegExpr"; mask.EditMask = "[0-9"; });
attempt("  then", function () { return show(mask.EditMask) + " " + mask.MaskKind; });

var money = properties(5);
exercise("currency", money, [["AlignHorz", 0], ["AlignVert", 2], ["DecimalPlaces", 3], ["DisplayFormat", "#,0.00"],
  ["HideSelection", false], ["MinValue", 12.5], ["MaxLength", 20], ["UseDisplayFormatWhenEditing", true],
  ["UseLeftAlignmentOnEditing", false], ["UseThousandSeparator", true], ["ValidateOnEnter", true]]);
attempt("  GetName()", function () { return money.GetName(); });

// The grid shows the changes: the currency column's new format.
t.AddRecords("1\u0001a\u0001http://x\u00012024-01-15\u000112\u00011234.5");
WScript.Echo("currency text: " + t.GetText(0, 5));

// Several objects for one column change the same settings.
var other = properties(1);
other.MaxLength = 40;
WScript.Echo("text MaxLength through the first object: " + text.MaxLength);

// Created directly: no editor. Reads give 0, false or an empty text; writes
// succeed and change nothing.
var classes = [["XCheckColumnProperties", "NullStyle", 2], ["XTextColumnProperties", "MaxLength", 5],
  ["XHyperlinkColumnProperties", "Prefix", "x"], ["XDateColumnProperties", "ReadOnly", true],
  ["XMaskColumnProperties", "MaskKind", "RegExpr"], ["XCurrencyColumnProperties", "DisplayFormat", "0.0"]];
for (var i = 0; i < classes.length; i++) {
  var lone = new ActiveXObject("Gerlo." + classes[i][0]);
  var member = classes[i][1];
  lone[member] = classes[i][2];
  WScript.Echo("lone " + classes[i][0] + ": " + member + " " + show(lone[member]) + ", AlignHorz " + lone.AlignHorz);
}
