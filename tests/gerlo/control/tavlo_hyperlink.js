// A Hyperlink column opens a cell's address on a single click (the host
// still hears OnClick); an address without a scheme gets "http://", and
// only web and mail addresses reach the desktop. Cell positions: auto width
// off, column headers hidden so that the first row is on top.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
var clicks = [];
function ev_OnClick(record, item) { clicks.push(record + "," + item); }
WScript.ConnectObject(t, "ev_");

t.AutoWidth = false;
t.columHeaderView = false;
t.DetailedView = false;
t.AddColumnHeader("Text", "Name", "left", "top", "left", "top", true, true, true, false, false, false, false, 100);
t.AddColumnHeader("Hyperlink", "Site", "left", "top", "left", "top", true, true, true, false, false, false, false, 200);
t.AddRecords(["Kim\u0001www.example.com", "Lee\u0001mailto:lee@example.com", "Park\u0001file:///etc/passwd",
  "Choi\u0001"].join("\u0002"));

var form = TavloUI.CreateForm("Links", 420, 200);
var site = form.AddObject(t, 10, 10, 400, 180);
form.Show();

// Rows are 19 pixels high from the top; Name spans x 0 to 99, Site 100 to 299.
function clickLink(row) {
  var before = TavloUI.OpenedUrls.length;
  TavloUI.Click(site, 150, 9 + 19 * row);
  var urls = TavloUI.OpenedUrls;
  return urls.length > before ? urls[urls.length - 1] : "(nothing)";
}
for (var row = 0; row < 4; row++)
  WScript.Echo("row " + row + " " + t.GetText(row, 1) + ": " + clickLink(row));
WScript.Echo("clicks heard: " + clicks.join(" "));
TavloUI.Click(site, 50, 9);
WScript.Echo("a name cell opens nothing: " + TavloUI.OpenedUrls.length);
