// The control created by its programmatic identifier: version, form
// properties, members of the shell and the language switch.
// server: none
// register: libgerlo.so
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var tavlo = new ActiveXObject("Gerlo.Tavlo");
check(tavlo.Version == "1,0,0,53", "Version");
check(tavlo.GetVersionInfo == "1,0,0,53", "GetVersionInfo");
check(tavlo.Loaded, "loaded after start-up");

check(tavlo.Caption == "Tavlo", "caption");
tavlo.Caption = "주문 목록";
check(tavlo.Caption == "주문 목록", "caption set");
check(tavlo.KeyPreview, "key preview on");
check(tavlo.AxBorderStyle == 0, "no border");
check(tavlo.Enabled, "enabled");
tavlo.Enabled = false;
check(!tavlo.Enabled, "disabled");
check(!tavlo.Visible, "hidden until shown");
tavlo.DoubleBuffered = true;
check(tavlo.DoubleBuffered, "double buffered");
var threw = false;
try { tavlo.AxBorderStyle = 7; } catch (e) { threw = true; }
check(threw && tavlo.AxBorderStyle == 0, "a border style out of range is refused");

check(tavlo.RgbColor(255, 0, 0) == 255, "red");
check(tavlo.RgbColor(256, 1, 1) == 65792, "red cut to its low byte");
check(tavlo.RgbColor(0, 0, 255) == 16711680, "blue");

check(tavlo.PrintFontSize == 10 && tavlo.PrintOrientation == 1, "print defaults");
check(tavlo.DetailedView && tavlo.DefaultSeq == 1 && tavlo.FilteredHeaderColor == 16711680, "adapter defaults");
check(tavlo.PopupMenuShow, "popup menu on");
tavlo.RegKey = "열쇠";
check(tavlo.RegKey == "열쇠", "RegKey stored");
check(tavlo.WaitMessage == "잠시만 기다려 주십시오.", "wait panel caption");
tavlo.WaitMessage = "Please wait";
check(tavlo.WaitMessage == "Please wait", "wait message");

tavlo.SearchCondition2 = "조건: <b>A</b>";
check(tavlo.SearchCondition2 == "조건: <b>A  </B>", "closing bold tag gets two spaces: " + tavlo.SearchCondition2);
tavlo.SearchCondition = "x<b></b>y<B>\r</B>z";
check(tavlo.SearchCondition == "xyz", "empty bold pairs removed: " + tavlo.SearchCondition);

tavlo.SetColumProperty(0, 1, 2);
tavlo.ShowPreview();
tavlo.SetBandPropertie(0, 1, 2, 3, 4, 5);

check(tavlo.GetSystemDirInfo.length > 0, "system directory");
check(tavlo.NextPageLimit == 0, "next page limit starts at 0");
tavlo.NextPageLimit = 500;
check(tavlo.NextPageLimit == 500, "next page limit set");

WScript.Echo("ok");
