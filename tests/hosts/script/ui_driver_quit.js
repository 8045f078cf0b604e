// WScript.Quit inside a modal driver ends the script with its code; the
// modal window closes on the way out.
// server: none
// expect-exit: 3
TavloUI.ModalDriver = function (box) {
    WScript.Echo("driver: " + box.Text);
    WScript.Quit(3);
};
TavloUI.MessageBox("quit now", "Quit");
WScript.Echo("not reached");
