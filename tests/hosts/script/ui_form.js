// A form built, clicked, typed into and photographed headless.
// server: none
// expect-png: plain.png 320x200
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

check(TavloUI.Headless && TavloUI.Backend == "headless", "the wrapper runs headless");

var form = TavloUI.CreateForm("주문 Order", 320, 200);
check(form.Kind == "form" && form.Caption == "주문 Order", "a new form");
check(form.ClientWidth == 320 && form.ClientHeight == 200, "client size");
check(form.Width > 320 && form.Height > 200, "the frame and caption add to the outer size");
check(!form.Visible, "a new form is hidden");

var label = form.AddLabel(10, 12, 0, 0, "이름:");
var edit = form.AddEdit(60, 10, 150, 22, "first");
var add = form.AddButton(220, 9, 90, 25, "추가 Add");
var list = form.AddListBox(10, 44, 200, 100);
var check_box = form.AddCheckBox(10, 152, 150, 20, "Twice 두 번");
check(label.Kind == "label" && edit.Kind == "edit" && add.Kind == "button", "kinds");
check(list.Kind == "list_box" && check_box.Kind == "check_box", "more kinds");
check(label.Width > 0 && label.Height > 0, "a label without a size takes its text's");
check(edit.Text == "first" && add.Caption == "추가 Add", "initial texts");
check(add.Form === form && form.Form === form, "Form leads to the form, the same object each time");

var clicks = [];
add.OnClick = function (sender) {
    clicks.push(this === add && sender === add);
    var times = check_box.Checked ? 2 : 1;
    for (var i = 0; i < times; ++i)
        list.AddItem(edit.Text);
};
check(typeof add.OnClick == "function" && add.OnClick === add.onclick, "a handler reads back, names ignore case");
var toggles = 0;
check_box.OnClick = function () { toggles++; };
var changes = 0;
edit.OnChange = function () { changes++; };

form.Show();
check(form.Visible, "shown");
TavloUI.Click(add);
check(clicks.length == 1 && clicks[0], "the click handler ran once, with the button as this and sender");
check(list.Count == 1 && list.Item(0) == "first", "the handler added the edit's text");

TavloUI.Type(edit, "두번째 second");
check(edit.Text == "두번째 second", "typing into the focused edit replaces its selected text: " + edit.Text);
check(changes > 0, "typing changes the edit");
TavloUI.Click(check_box);
check(check_box.Checked && toggles == 1, "clicking the check box checks it");
TavloUI.Click(add);
check(list.Count == 3 && list.Item(2) == "두번째 second", "checked: the text is added twice");

TavloUI.ClickItem(list, 1);
check(list.ItemIndex == 1 && list.Text == "두번째 second", "clicking an item selects it");
list.ItemIndex = 0;
check(list.Text == "first", "ItemIndex selects from the script");
list.DeleteItem(0);
check(list.Count == 2 && list.IndexOf("first") == -1, "DeleteItem");

add.OnClick = null;
TavloUI.Click(add);
check(clicks.length == 2 && list.Count == 2, "a cleared handler is not called");

var shot = TavloUI.Screenshot(form, "framed.png");
check(shot == TavloUI.OutputDir + "/framed.png", "a relative screenshot path lands in the output folder");
var image = form.AddImage(0, 0, 0, 0, shot);
check(image.PictureWidth == form.Width && image.PictureHeight == form.Height,
    "the screenshot shows the whole window, frame included");
image.Visible = false;

var plain = TavloUI.CreateForm("plain", 320, 200);
plain.BorderStyle = "none";
plain.Color = 0xF0E0D0;
plain.AddLabel(20, 20, 0, 0, "테두리 없음");
plain.Show();
TavloUI.Screenshot(plain, "plain.png");

// Run returns at once headless: nobody could close the forms.
TavloUI.Run();
form.Close();
check(!form.Visible, "Close hides the form");

// OnClose may keep a form open; a handler may free its own form while its
// click is still being delivered.
var keep = true;
var closes = 0;
var temp = TavloUI.CreateForm("Temporary", 120, 60);
temp.OnClose = function (sender) {
    closes++;
    return !keep;
};
var bye = temp.AddButton(10, 10, 90, 25, "Bye");
bye.OnClick = function () { temp.Free(); };
temp.Show();
temp.Close();
check(temp.Visible && closes == 1, "OnClose returning false keeps the form open");
keep = false;
temp.Close();
check(!temp.Visible && closes == 2, "then it closes");
temp.Show();
TavloUI.Click(bye);
var gone = null;
try {
    temp.Caption;
} catch (e) {
    gone = e;
}
check(gone !== null && /no longer exists/.test(gone.message), "the freed form is gone for the script");
