// A syntax error is reported with its line before anything runs.
// expect-exit: 1
// expect-stderr: exit_syntax_error.js(6): SyntaxError
WScript.Echo("never printed: the script does not compile");
var fine = 1;
var broken = "unterminated;
