// BankName with a profile of the table and an unknown one; SetLanguage with
// the accepted spellings and texts it ignores.
// server: none
// register: libgerlo.so
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var tavlo = new ActiveXObject("Gerlo.Tavlo");
check(tavlo.BankName == "" && tavlo.DefaultPath == "", "no profile at first");

tavlo.BankName = "한빛은행";
check(tavlo.BankName == "한빛은행", "profile name stored");
var path = tavlo.DefaultPath;
check(/drive_c[\\\/]Hanbit[\\\/]Layout[\\\/]$/.test(path), "layout folder under the drive root: " + path);

tavlo.BankName = "없는은행";
check(tavlo.BankName == "없는은행", "unknown profile stored");
check(tavlo.DefaultPath == path, "unknown profile leaves DefaultPath");

tavlo.DefaultPath = "/tmp/layouts/";
tavlo.BankName = "새솔증권";
check(tavlo.DefaultPath == "/tmp/layouts/", "a profile without a layout folder leaves DefaultPath");

var cases = ["ENG", "Eng", "eng", "en", "", "kor", "KOR"];
for (var i = 0; i < cases.length; ++i)
    tavlo.SetLanguage(cases[i]);
WScript.Echo("ok");
