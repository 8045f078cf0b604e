// Date columns: the short date format and separator as the second rule, a
// serial as the third, and a text no rule reads failing the load without
// losing the records before it.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
WScript.Echo("format [" + t.ShortDateFormat + "] separator [" + t.DateSeparator + "]");
t.ShortDateFormat = "";
t.DateSeparator = "";
WScript.Echo("after empty puts: format [" + t.ShortDateFormat + "] separator [" + t.DateSeparator + "]");
t.ShortDateFormat = "dd.MM.yyyy";
t.DateSeparator = ".x";
WScript.Echo("format [" + t.ShortDateFormat + "] separator [" + t.DateSeparator + "]");
t.AddColumnHeader("Text", "Name");
t.AddColumnHeader("Date", "Day");
t.AddRecords("a\u000115.01.2024\u0002b\u000145307");
WScript.Echo(t.RecordCount + ": " + t.GetText(0, 1) + " " + t.GetText(1, 1));
try {
  t.AddRecords("c\u000101.03.2024\u0002d\u0001someday\u0002e\u000145308");
  WScript.Echo("no error");
} catch (e) {
  WScript.Echo("failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")");
}
WScript.Echo(t.RecordCount + ": " + t.GetText(2, 1) + " [" + t.GetText(3, 0) + "|" + t.GetText(3, 1) + "]");
try { t.SetValue(0, 1, "never"); } catch (e) { WScript.Echo("SetValue failed: " + e.message); }
WScript.Echo("kept: " + t.GetText(0, 1));
