// An uncaught error in a click handler ends the script with exit code 1 and
// reports the handler's line; the rest of the script does not run.
// server: none
// expect-exit: 1
// expect-stderr: ui_handler_error.js(9): handler failed
var form = TavloUI.CreateForm("Errors", 200, 100);
var button = form.AddButton(10, 10, 80, 25, "Fail");
button.OnClick = function () {
    throw new Error("handler failed");
};
form.Show();
TavloUI.Click(button);
WScript.Echo("not reached");
