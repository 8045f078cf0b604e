// The grid control in a script's form with a real window, typed into by
// windowed_keys_test.sh with xdotool: one key press must give one character
// and one OnKeyPress (Backspace and Ctrl+letter included), and Hangul must
// reach OnKeyPress as its code page 949 bytes, so that a host filter can stop
// it. Record 3 has such a filter: digits only. Escape prints what each record
// heard and holds, and ends the script.
var form = TavloUI.CreateForm("Tavlo keys window", 640, 300);
var t = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(t, 20, 20, 600, 260);
t.AutoWidth = false;
t.columHeaderView = false;
t.DetailedView = false;
t.AddColumnHeader("Text", "Name", "left", "top", "left", "top", true, true, true, false, false, false, false, 300);
t.AddRecords("one\u0002two\u0002three\u0002four");

var heard = [[], [], [], []];
WScript.ConnectObject(t, "grid_");
function grid_OnKeyPress(key) {
    if (key.value == 27) {
        for (var r = 0; r < 4; ++r) {
            WScript.Echo("keys " + r + ": " + heard[r].join(" "));
            WScript.Echo("value " + r + ": " + t.GetValue(r, 0));
        }
        WScript.Quit(5);
    }
    var record = t.FocusedRecordIndex;
    heard[record].push(key.value);
    if (record == 3 && key.value >= 32 && (key.value < 48 || key.value > 57))
        key.value = 0;
}

form.Show();
WScript.Sleep(200);
WScript.Echo("backend " + TavloUI.Backend);
// Rows of 20 pixels from the top of the site (no headers).
for (var r = 0; r < 4; ++r)
    WScript.Echo("cell " + r + " " + (site.Left + 50) + " " + (site.Top + 20 * r + 10));
TavloUI.Run();
WScript.Echo("closed without Escape");
