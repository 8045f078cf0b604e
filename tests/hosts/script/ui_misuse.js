// Wrong use of TavloUI gives clear errors and changes nothing.
// server: none
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

function error_of(action) {
    try {
        action();
    } catch (e) {
        return e;
    }
    throw new Error("no error from " + action);
}

function expect(action, pattern, number) {
    var e = error_of(action);
    check(pattern.test(e.message), "message \"" + e.message + "\" does not match " + pattern);
    if (number !== undefined)
        check(e.number == number, "number " + e.number + " for \"" + e.message + "\"");
}

var form = TavloUI.CreateForm("Misuse", 200, 100);
var button = form.AddButton(10, 10, 80, 25, "OK");

// Names.
expect(function () { button.Captoin = "x"; }, /^Object doesn't support this property or method: Captoin$/, -2147352570);
expect(function () { return button.Nothing; }, /^Object doesn't support this property or method: Nothing$/);
expect(function () { return TavloUI.Nothing; }, /Nothing/);
expect(function () { button.Checked = true; }, /Checked/);
expect(function () { button.Kind = "label"; }, /The property Kind is read-only/);
expect(function () { TavloUI.mrOk = 5; }, /read-only/);
check(TavloUI.mrOk == 1 && button.Caption == "OK", "nothing changed");

// Values.
expect(function () { button.Width = "wide"; }, /Type mismatch: Width must be a number/, -2147352571);
expect(function () { button.Width = -1; }, /Width must be between 0 and 16384/);
expect(function () { form.ClientWidth = 1e9; }, /ClientWidth must be between/);
expect(function () { button.Left = NaN; }, /finite/);
expect(function () { button.Caption = {}; }, /Type mismatch: Caption must be a text/);
expect(function () { form.BorderStyle = "round"; }, /BorderStyle must be one of none, single/);
expect(function () { form.AddButton(); }, /Argument not optional: Left/);
expect(function () { TavloUI.CreateForm("x", 0, 10); }, /ClientWidth must be between 1/);
expect(function () { button.OnClick = 5; }, /OnClick must be a function or null/);
expect(function () { TavloUI.ModalDriver = "yes"; }, /ModalDriver must be a function or null/);
expect(function () { TavloUI.MessageBox("x", "y", 3); }, /Buttons must be/);
check(button.Width == 80 && form.ClientWidth == 200, "bad values changed nothing");

// Objects.
expect(function () { TavloUI.Click({}); }, /Type mismatch: the control to click must be a form or control of TavloUI/);
expect(function () { TavloUI.Click(TavloUI); }, /Type mismatch/);
expect(function () { TavloUI.Screenshot(button, "x.png"); }, /must be a form/);
expect(function () { form.AddObject({}, 0, 0, 10, 10); }, /AddObject needs an automation object/);

// Input needs a shown form that may take it.
expect(function () { TavloUI.Click(button); }, /The form is not shown/);
form.Show();
button.Visible = false;
expect(function () { TavloUI.Click(button); }, /hidden/);
button.Visible = true;
expect(function () { TavloUI.Click(button, 5, 5, 3); }, /Button must be between 0 and 2/);
expect(function () { TavloUI.Click(button, 5, 5, TavloUI.mbRight, 8); }, /Shift must be between 0 and 7/);
expect(function () { form.ShowModal(); }, /Cannot make a visible window modal/);
var list = form.AddListBox(100, 10, 90, 80);
expect(function () { TavloUI.ClickItem(list, 0); }, /Subscript out of range: the list has 0 item/, -2147352565);
expect(function () { list.Item(3); }, /Subscript out of range/);
expect(function () { list.ItemIndex = 1; }, /ItemIndex must be between -1 and -1/);

// A modal box blocks input to other forms; its own controls are the driver's.
TavloUI.ModalDriver = function (box) {
    expect(function () { TavloUI.Click(button); }, /cannot take input while the modal window "Box" is open/);
    expect(function () { box.Find("OK").OnClick = function () { }; }, /only on the script's own forms/);
    expect(function () { box.Free(); }, /Only the script's own forms can be freed/);
    TavloUI.Click(box.Find("OK"));
};
check(TavloUI.MessageBox("text", "Box") == TavloUI.mrOk, "the driver answered");

// Files.
expect(function () { TavloUI.Screenshot(form, "/nonexistent-folder/x.png"); },
    /Cannot write the screenshot to \/nonexistent-folder\/x.png/);
expect(function () { form.AddImage(0, 0, 10, 10, "no-such-picture.png"); }, /no-such-picture.png/);

// A freed form and its controls are gone for the script.
form.Free();
expect(function () { return button.Caption; }, /The window or control no longer exists/);
expect(function () { form.Show(); }, /no longer exists/);
expect(function () { TavloUI.Click(button); }, /no longer exists/);
