// The example host script, run by ./tavlo.sh run.
//
// The grid control "Gerlo.Tavlo" in a form of tavlo-script: a banded grid of
// 3,000 bank transactions built here and loaded with one AddRecords call,
// with a title above and a status line below that follows the user's clicks.
// With a display the window stays open until you close it: click a row,
// double-click it, right-click for the control's menu, sort by a header,
// scroll, resize the window. Headless (no display, or
// TAVLO_UI_BACKEND=headless) the script clicks the grid itself, writes
// screenshots into $TAVLO_OUTPUT_DIR, saves the grid there as main.xls and
// main.txt through the control's save window and prints it through the
// control's print window (the file printer writes main-print.pdf). With a
// display the header's print button opens the print window, whose Preview
// shows the report library's preview.
//
// Register the control and the report library first (scripts/run-example.sh
// does):
//   build/bin/regsvr build/bin/libgerlo.so
//   build/bin/regsvr build/bin/libkarvo.so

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

// --- the window

var form = TavloUI.CreateForm("Tavlo 거래 조회 - Transactions", 920, 600);
form.BorderStyle = "sizeable";
form.Color = face;

var header = form.AddPanel(0, 0, 920, 58);
header.Bevel = "none";
header.Color = navy;
header.Anchors = "left,top,right";
var title = header.AddLabel(16, 8, 0, 0, "거래 내역 조회");
title.FontSize = 14;
title.FontBold = true;
title.FontColor = rgb(255, 255, 255);
var subtitle = header.AddLabel(17, 35, 0, 0, "Gerlo 그리드 컨트롤 데모  ·  Transactions in the Gerlo grid control");
subtitle.FontColor = paleBlue;
var printButton = header.AddButton(800, 16, 104, 26, "인쇄  Print");
printButton.Anchors = "top,right";

var grid = new ActiveXObject("Gerlo.Tavlo");
var site = form.AddObject(grid, 10, 68, 900, 494);
site.Anchors = "left,top,right,bottom";

var status = form.AddLabel(12, 572, 896, 20, "");
status.FontColor = ink;
status.Anchors = "left,right,bottom";

// --- bands and columns

grid.ShortDateFormat = "yyyy-MM-dd";
grid.DateSeparator = "-";
grid.BandHeaders = true;
// The print window's title, and the report's condition line.
grid.GridName = "거래 내역 조회";
grid.SearchCondition = "기간: 2024-01-01 ~ 2024-12-31";
grid.AutoWidth = true;
grid.defBand_del = true;

var CENTER = 2;
var bandDeal = grid.AddBandHeader("거래 정보", CENTER, CENTER, 430);
var bandMoney = grid.AddBandHeader("금액", CENTER, CENTER, 220);
var bandState = grid.AddBandHeader("상태", CENTER, CENTER, 250);

// AddColumnHeader(type, caption, data align, data valign, header align,
// header valign, visible, sorting, sizing, vertical sizing, moving,
// cell merging, editor disabled, width, column index, row index, line count,
// band). The grid here is for looking, so no editor opens on a click.
var columns = [];
function column(type, caption, align, width, band) {
    var item = grid.AddColumnHeader(type, caption, align, "center", "center", "center",
        true, true, true, false, true, false, true, width, -1, -1, 1, band);
    columns[item] = { name: caption, width: width };
}
column("Text", "거래번호", "center", 84, bandDeal);
column("Date", "거래일", "center", 86, bandDeal);
column("Text", "고객명", "left", 96, bandDeal);
column("Text", "지점", "left", 70, bandDeal);
column("Mask", "계좌번호", "center", 124, bandDeal);
column("Currency", "거래금액", "right", 120, bandMoney);
column("Currency", "수수료", "right", 70, bandMoney);
column("Check", "승인", "center", 46, bandState);
column("Text", "채널", "center", 84, bandState);
column("Text", "비고", "left", 120, bandState);

// --- the records: built here, loaded in one call

var FIELD = "\u0001";
var RECORD = "\u0002";

// A fixed sequence, so every run (and every screenshot) shows the same data
// (the "minimal standard" generator: exact in a script's doubles).
var seed = 20240101;
function random(n) {
    seed = (seed * 16807) % 2147483647;
    return Math.floor(seed / 2147483647 * n);
}
function pick(list) {
    return list[random(list.length)];
}
function pad(n, width) {
    var text = "" + n;
    while (text.length < width)
        text = "0" + text;
    return text;
}

var families = ["김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오"];
var givens = ["민수", "서연", "지우", "하준", "도윤", "서윤", "예준", "지민", "수빈", "현우", "은지", "태호"];
var latin = ["Anna Schmidt", "James Lee", "Maria Garcia", "Kenji Sato", "Olivia Brown", "Lucas Martin",
    "Sofia Rossi", "Noah Kim", "Emma Wilson", "Liam Park"];
var branches = ["본점", "강남", "여의도", "종로", "부산", "대구", "인천", "광주", "Seoul Intl"];
var channels = ["인터넷뱅킹", "모바일", "창구", "ATM", "Open API"];
var notes = ["", "", "", "급여 이체", "공과금", "해외 송금", "카드 대금", "Rent", "Invoice 2024", "적금 납입", "환불"];
var daysInMonth = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

var COUNT = 3000;
var records = [];
for (var i = 0; i < COUNT; ++i) {
    var month = random(12);
    var date = "2024-" + pad(month + 1, 2) + "-" + pad(random(daysInMonth[month]) + 1, 2);
    var name = random(4) == 0 ? pick(latin) : pick(families) + pick(givens);
    var account = pad(100 + random(900), 3) + "-" + pad(random(1000000), 6) + "-" + pad(random(100), 2);
    // Mostly small amounts, a few large ones; one in five is a withdrawal.
    var scale = random(1000000) / 1000000;
    var amount = Math.round(scale * scale * scale * 500000) * 10;
    if (random(5) == 0)
        amount = -amount;
    var fee = random(3) == 0 ? 0 : pick([500, 1000, 1500, 2000]);
    var approved = random(10) < 8 ? "true" : "false";
    records.push([pad(240001 + i, 6), date, name, pick(branches), account, amount, fee, approved,
        pick(channels), pick(notes)].join(FIELD));
}

grid.BeginUpdate();
grid.AddRecords(records.join(RECORD));
grid.EndUpdate();

// --- totals, groups, check box and colours

// The approval column gets a check box in its header that ticks or clears
// the whole column (and sorts it, as a header click does).
grid.CheckBoxAll = true;
// A footer with the number of transactions and the sums of the amounts and
// fees (TxFooterKind: 1 count, 5 sum), in a frame of the title's colour.
grid.SetSummary(0, 1, "0건", true);
grid.SetSummary(5, 5, ",0", true);
grid.SetSummary(6, 5, ",0", true);
// (The header border colour, which frames the headers and scroll bars, is
// shared by every grid of the process and also sets the footer's lines.)
grid.HeaderBorderColor = rgb(120, 140, 180);
grid.FooterFrameStyle = 0;
grid.FooterLineColor = navy;
// One group level: by channel, each group with its own sum, all expanded.
grid.SetSubSummary(5, 5, "소계 ,0", true);
grid.AddGroupItem(8);
grid.GroupExpand();
// Large withdrawals stand out: the whole record in pale red, its amount in
// dark red.
var paleRed = rgb(255, 220, 220);
var darkRed = rgb(170, 0, 0);
var flagged = 0;
for (var r = 0; r < grid.RecordCount; ++r) {
    if (grid.GetValue(r, 5) < -3000000) {
        grid.SetRecordColor(r, paleRed);
        grid.SetCellStyleTextColor(r, 5, darkRed);
        ++flagged;
    }
}

// --- reacting to the user

function describe(record) {
    return grid.GetText(record, 0) + "  " + grid.GetText(record, 1) + "  "
        + grid.GetText(record, 2) + " (" + grid.GetText(record, 3) + ")  "
        + grid.GetText(record, 5) + "원  "
        + (grid.GetValue(record, 7) ? "승인" : "미승인");
}

function showStatus(text) {
    status.Caption = text;
    if (TavloUI.Headless)
        WScript.Echo("status: " + text);
}

WScript.ConnectObject(grid, "grid_");

// A left click on a data cell: the record and the clicked column's item.
function grid_OnClick(record, item) {
    showStatus("선택 · Selected  " + describe(record) + "   [" + columns[item].name + ": "
        + grid.GetText(record, item) + "]");
}

// A double click: the record and the column's visible position.
function grid_OnDblClick(record, position) {
    showStatus("열기 · Opened  " + describe(record) + "   (열 " + (position + 1) + ")");
}

// The print window: Preview shows the report, Print sends it to a printer.
printButton.OnClick = function () {
    grid.ShowPrint();
};

showStatus(grid.RecordCount + "건 · " + grid.RecordCount + " records, " + flagged
    + " large withdrawals in red  ·  행을 클릭하세요 (click a row, double-click it, right-click for the menu)");
form.Show();

if (!TavloUI.Headless) {
    WScript.Echo("Tavlo grid demo: the window is open (" + TavloUI.Backend + "); close it to finish.");
    TavloUI.Run();
    WScript.Echo("Tavlo grid demo: the window was closed.");
    WScript.Quit(0);
}

// --- headless: the script is its own user

function shot(window, name) {
    WScript.Echo("wrote " + TavloUI.Screenshot(window, name + ".png"));
}

// Where a cell is in the site: a line of band headers and a line of column
// headers above rows of 20 pixels; right of the group level's indent, the
// columns share the width left of the vertical scroll bar in proportion to
// the widths they were given. Row 0 is the first channel's group row.
var HEADERS = 42;
var ROW = 20;
var SCROLL_BAR = 17;
var INDENT = 20;
function cellPoint(row, index) {
    var total = 0;
    var before = 0;
    for (var c = 0; c < columns.length; ++c) {
        if (c < index)
            before += columns[c].width;
        total += columns[c].width;
    }
    var scale = (site.Width - SCROLL_BAR - INDENT) / total;
    return { x: INDENT + Math.round((before + columns[index].width / 2) * scale), y: HEADERS + row * ROW + ROW / 2 };
}

shot(form, "main-1-loaded");

// A click on the amount of the third row.
var at = cellPoint(2, 5);
TavloUI.Click(site, at.x, at.y);
shot(form, "main-2-clicked");

// A click on the amount's header sorts by it within each channel (the grid
// keeps the focused record in view); Ctrl+Home goes to the first row, the
// group row, and a click under it shows the smallest amount.
TavloUI.Click(site, at.x, HEADERS - 10);
var VK_HOME = 36;
TavloUI.PressKey(site, VK_HOME, TavloUI.ssCtrl);
at = cellPoint(1, 2);
TavloUI.Click(site, at.x, at.y);
shot(form, "main-3-sorted");

// The control's own menu, opened by a right click: the modal driver
// photographs it and closes it with Escape.
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "popup_menu") {
        WScript.Echo("menu: " + window.MenuItems.join(" | "));
        shot(window, "main-4-menu");
        TavloUI.PressKey(window, 27);
    } else {
        // The record's detail window, where the control opens one first.
        shot(window, "main-5-detail");
        window.Close();
    }
};
at = cellPoint(5, 8);
TavloUI.Click(site, at.x, at.y, TavloUI.mbRight);

// A double click opens the record.
at = cellPoint(6, 2);
TavloUI.DoubleClick(site, at.x, at.y);
TavloUI.ModalDriver = null;
shot(form, "main-6-opened");

// A wider window: the site is anchored to every side, the grid fills it.
form.ClientWidth = 1120;
form.ClientHeight = 640;
shot(form, "main-7-wide");

// Saving: the control's save window writes the grid to a spreadsheet file
// and a bar-separated text file in the output folder (out/main.xls and
// out/main.txt), answering the file dialog and the messages itself.
grid.BankName = "기본";
var files = ["main.xls", "main.txt"];
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "save_dialog") {
        window.Find("FileName").Text = TavloUI.OutputDir + "/" + files.shift();
        TavloUI.Click(window.Find("Save"));
    } else if (window.Kind == "message_box") {
        // The overwrite question of a second run is answered OK as well.
        if (window.Find("Cancel") == null)
            WScript.Echo("save: " + window.Caption + " - " + window.Text);
        TavloUI.Click(window.Find("OK"));
    } else {
        shot(window, "main-8-save");
        TavloUI.Click(window.Find("ImageSaveToExcel"));
        TavloUI.Click(window.Find("ImageSaveToText"));
        TavloUI.Click(window.Find("ImageClose"));
    }
};
grid.ShowSaveForm();
TavloUI.ModalDriver = null;

// Printing: the header's button opens the control's print window; its Print
// button hands the grid to the report library, whose file printer writes
// out/main-print.pdf headless (scripts/run-example.sh names the file).
TavloUI.ModalDriver = function (window) {
    if (window.Kind == "message_box") {
        WScript.Echo("print: " + window.Text);
        TavloUI.Click(window.Find("OK"));
    } else {
        shot(window, "main-9-print");
        TavloUI.Click(window.Find("ImagePrint"));
        TavloUI.Click(window.Find("ImageClose"));
    }
};
TavloUI.Click(printButton);
TavloUI.ModalDriver = null;

WScript.Echo("Tavlo grid demo: done (headless; run it with a display to use the window yourself).");
