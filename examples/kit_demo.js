// The second example host script, run by ./tavlo.sh run after main.js.
//
// A small form of the platform's user-interface kit: type an item, press
// Add, and it joins the list. With a display the window stays open until you
// close it. Headless (no display, or TAVLO_UI_BACKEND=headless) the script
// drives the form itself - types, clicks, answers its question box through a
// modal driver - and writes screenshots into $TAVLO_OUTPUT_DIR.
//
// TavloUI is tavlo-script's own object; under Windows Script Host the script
// only says so.

if (typeof TavloUI == "undefined") {
    WScript.Echo("This example needs tavlo-script (TavloUI is not available here).");
    WScript.Quit(0);
}

// Colours are 0x00BBGGRR.
function rgb(r, g, b) {
    return (b << 16) | (g << 8) | r;
}
var navy = rgb(31, 73, 125);
var paleBlue = rgb(198, 217, 241);
var face = rgb(244, 246, 250);
var ink = rgb(40, 40, 40);
var grey = rgb(96, 96, 96);

var form = TavloUI.CreateForm("Tavlo 데모 - Demo", 460, 330);
form.Color = face;

// Header strip.
var header = form.AddPanel(0, 0, 460, 58);
header.Bevel = "none";
header.Color = navy;
var title = header.AddLabel(16, 9, 0, 0, "Tavlo 플랫폼 데모");
title.FontSize = 14;
title.FontBold = true;
title.FontColor = rgb(255, 255, 255);
var subtitle = header.AddLabel(17, 35, 0, 0, "UI 키트로 만든 작은 창  ·  A small window of the platform's UI kit");
subtitle.FontColor = paleBlue;

// Input row.
var itemLabel = form.AddLabel(16, 74, 0, 0, "새 항목  ·  New item");
itemLabel.FontColor = grey;
var edit = form.AddEdit(16, 92, 300, 24);
edit.MaxLength = 40;
var add = form.AddButton(326, 91, 118, 26, "추가  Add");
add.Default = true;

// The list and what acts on it.
var listLabel = form.AddLabel(16, 128, 0, 0, "목록  ·  List");
listLabel.FontColor = grey;
var list = form.AddListBox(16, 146, 300, 130);
var clear = form.AddButton(326, 146, 118, 26, "지우기  Clear");
var numbered = form.AddCheckBox(326, 184, 130, 20, "번호 붙이기");
var numberedHint = form.AddLabel(344, 204, 0, 0, "Number items");
numberedHint.FontColor = grey;

var status = form.AddLabel(16, 292, 0, 0, "");
status.FontColor = ink;
var close = form.AddButton(326, 288, 118, 26, "닫기  Close");

function showStatus(text) {
    status.Caption = text;
}

function countText() {
    return "항목 " + list.Count + "개  ·  " + list.Count + (list.Count == 1 ? " item" : " items");
}

add.OnClick = function () {
    var text = edit.Text.replace(/^\s+|\s+$/g, "");
    if (text == "") {
        TavloUI.MessageBox("먼저 항목을 입력하세요.\nType an item first.", "Tavlo");
        return;
    }
    if (numbered.Checked)
        text = (list.Count + 1) + ". " + text;
    list.AddItem(text);
    list.ItemIndex = list.Count - 1;
    edit.Text = "";
    showStatus(countText());
};

list.OnClick = function () {
    if (list.ItemIndex >= 0)
        showStatus("선택  ·  Selected: " + list.Text);
};

clear.OnClick = function () {
    if (list.Count == 0)
        return;
    var answer = TavloUI.MessageBox("목록을 모두 지울까요?\nClear the whole list?", "Tavlo", TavloUI.mbYesNo);
    if (answer == TavloUI.mrYes) {
        list.Clear();
        showStatus(countText());
    }
};

close.OnClick = function () {
    form.Close();
};

showStatus(countText());
form.Show();

if (!TavloUI.Headless) {
    WScript.Echo("Tavlo demo: the window is open (" + TavloUI.Backend + "); close it to finish.");
    TavloUI.Run();
    WScript.Echo("Tavlo demo: the window was closed with " + list.Count + " item(s) in the list.");
    WScript.Quit(0);
}

// Headless: the script is its own user.
var step = 0;
function shot(window, name) {
    ++step;
    var path = TavloUI.Screenshot(window, "kit-" + step + "-" + name + ".png");
    WScript.Echo("wrote " + path);
}

shot(form, "empty");

var items = ["사과  apple", "Banana  바나나", "체리  cherry"];
for (var i = 0; i < items.length; ++i) {
    if (i == 2)
        TavloUI.Click(numbered);
    TavloUI.Type(edit, items[i]);
    TavloUI.Click(add);
}
TavloUI.Type(edit, "포도  grape");
TavloUI.ClickItem(list, 1);
shot(form, "items");

// The Clear button asks first; the modal driver photographs the question
// and answers No, so the list stays.
TavloUI.ModalDriver = function (box) {
    shot(box, "question");
    TavloUI.Click(box.Find("No"));
};
TavloUI.Click(clear);
TavloUI.ModalDriver = null;
WScript.Echo("Tavlo demo: the list holds " + list.Count + " items: " + listItems().join(", "));

function listItems() {
    var out = [];
    for (var i = 0; i < list.Count; ++i)
        out.push(list.Item(i));
    return out;
}

TavloUI.Click(close);
WScript.Echo("Tavlo demo: done (headless; run it with a display to use the window yourself).");
