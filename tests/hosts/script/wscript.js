// The WScript object: arguments, names, output streams, Sleep.
// args: first 두번째 third
// expect-stderr: to stderr 한글
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var args = WScript.Arguments;
check(args.length == 3, "Arguments.length");
check(args.Count() == 3, "Arguments.Count()");
check(args.Item(0) == "first", "Arguments.Item(0)");
check(args(1) == "두번째", "Arguments(1) with a Korean argument");
check(args(1).length == 3, "a Korean argument counts characters, not bytes");
check(args(2) == "third", "Arguments(2)");
var beyond = null;
try {
    args(3);
} catch (e) {
    beyond = e;
}
check(beyond !== null && beyond.number == -2147352565, "an index beyond the arguments fails with DISP_E_BADINDEX");

check(WScript.ScriptName == "wscript.js", "ScriptName");
check(WScript.ScriptFullName.charAt(0) == "/", "ScriptFullName is absolute");
check(/wscript\.js$/.test(WScript.ScriptFullName), "ScriptFullName ends with the file name");

WScript.Echo("one", 2, true, null, undefined, 1.5);
WScript.Echo();
WScript.Echo("한국어", "\uD834\uDD1E");
WScript.Echo({ toString: function () { return "from toString"; } });
WScript.StdOut.WriteLine("line");
WScript.StdOut.Write("no new line");
WScript.StdOut.Write("\n");
WScript.StdErr.WriteLine("to stderr 한글");

var thrown = null;
try {
    WScript.Echo({ toString: function () { throw new Error("toString failed"); } });
} catch (e) {
    thrown = e;
}
check(thrown !== null && thrown.message == "toString failed", "an error inside toString reaches the script as it is");

var start = new Date().getTime();
WScript.Sleep(30);
check(new Date().getTime() - start >= 25, "Sleep waits");
