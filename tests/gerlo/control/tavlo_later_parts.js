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
  // every member of the control is built now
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
