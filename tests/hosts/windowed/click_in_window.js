// A form in a real window, driven from outside by windowed_script_test.sh:
// it types into the edit and clicks the button, whose handler ends the
// script with exit code 7. The script says where its controls are (client
// coordinates) once the window is up.
var form = TavloUI.CreateForm("Tavlo windowed script", 300, 120);
var edit = form.AddEdit(20, 20, 260, 24);
var button = form.AddButton(100, 70, 100, 30, "완료 Done");
button.OnClick = function () {
    WScript.Echo("clicked: " + edit.Text);
    WScript.Quit(7);
};
form.Show();
// Let the window appear before anyone looks for it.
WScript.Sleep(200);
WScript.Echo("backend " + TavloUI.Backend);
WScript.Echo("edit " + (edit.Left + 20) + " " + (edit.Top + edit.Height / 2));
WScript.Echo("button " + (button.Left + button.Width / 2) + " " + (button.Top + button.Height / 2));
TavloUI.Run();
WScript.Echo("closed without a click");
