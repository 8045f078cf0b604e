// Keys typed into the control shown in a host's form: one key press is one
// character and one OnKeyPress, Backspace and Ctrl+letter included; Hangul
// reaches OnKeyPress as its two code page 949 bytes (lead byte first), so a
// host that swallows or substitutes keys can stop or change Korean input.
// Column headers hidden and auto width off, so the first row is on top.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
var heard = [];
var onKey = null;
function ev_OnKeyPress(key) {
  heard.push(key.value);
  if (onKey) onKey(key);
}
function take() {
  var s = heard.join(" ");
  heard = [];
  return s;
}
WScript.ConnectObject(t, "ev_");
t.AutoWidth = false;
t.columHeaderView = false;
t.DetailedView = false;
t.AddColumnHeader("Text", "Name", "left", "top", "left", "top", true, true, true, false, false, false, false, 200);
t.AddRecords("first\u0002second");
var form = TavloUI.CreateForm("Keys", 620, 400);
var site = form.AddObject(t, 10, 10, 598, 383);
form.Show();

// Typing on a text cell opens its editor; Enter posts the value.
function edit(row, keys) {
  TavloUI.Click(site, 50, 3 + 20 * row);
  take();
  keys();
  TavloUI.PressKey(site, 13);
  return take();
}
var events = edit(0, function () {
  TavloUI.Type(site, "abc");
  TavloUI.PressKey(site, 8);
});
WScript.Echo("abc, Backspace: [" + events + "] value " + t.GetValue(0, 0));
events = edit(1, function () {
  TavloUI.Type(site, "xy");
  TavloUI.PressKey(site, 66, TavloUI.ssCtrl);
});
WScript.Echo("xy, Ctrl+B: [" + events + "] value " + t.GetValue(1, 0));

events = edit(0, function () { TavloUI.Type(site, "가나"); });
WScript.Echo("가나: [" + events + "] value " + t.GetValue(0, 0));

// A host that lets through digits only (and the control keys) stops Korean.
onKey = function (key) { if (key.value >= 32 && (key.value < 48 || key.value > 57)) key.value = 0; };
events = edit(1, function () { TavloUI.Type(site, "1한2"); });
WScript.Echo("digits only, 1한2: [" + events + "] value " + t.GetValue(1, 0));
// One that turns 가 into 나 byte by byte.
onKey = function (key) { if (key.value == 0xB0) key.value = 0xB3; else if (key.value == 0xA1) key.value = 0xAA; };
events = edit(0, function () { TavloUI.Type(site, "가다"); });
WScript.Echo("가 made 나: [" + events + "] value " + t.GetValue(0, 0));
