// WScript.Quit ends the script at once with its code, even inside try.
// expect-exit: 7
WScript.Echo("before");
try {
    WScript.Quit(7);
} catch (e) {
    WScript.Echo("not printed: the host is closed once the script quits");
} finally {
    WScript.Echo("not printed either");
}
WScript.Echo("not reached");
