// The report example: fills a user dataset with a few thousand Korean and
// Latin records and prints the sample template. With a display it opens
// Karvo's preview window; headless it prints to a PDF file in the output
// folder (TAVLO_PRINT_TO_FILE, set by scripts/run-example.sh).
var here = WScript.ScriptFullName.replace(/[\\\/][^\\\/]*$/, "");
var template = here + "/../resources/reports/UserDataSetList.fr3";

var report = new ActiveXObject("XQuarnRPT.Report");
report.LoadFromFile(template);
report.SetVariable("pagetitle", "사용자 목록 · User list");

var families = ["김", "이", "박", "최", "정", "강", "조", "윤", "장", "임"];
var given = ["민준", "서연", "도윤", "하은", "시우", "지유", "Anna", "Brian", "Chloe", "David"];
var depts = ["영업부 Sales", "총무부 General Affairs", "개발부 Development", "재무부 Finance"];
var R = String.fromCharCode(2), F = String.fromCharCode(1);

// One delimited string, as a host passes a result set in one call.
var users = report.CreateUserDataSet("Users", 3, "Name|Dept|Amount");
var records = [];
for (var i = 0; i < 3000; i++) {
    var name = families[i % families.length] + given[(i * 7) % given.length] + " #" + (i + 1);
    var amount = ((i * 7919) % 1000000) * 10;
    records.push(name + F + depts[i % depts.length] + F + amount);
}
users.AddRecords(records.join(R));
WScript.Echo("Tavlo report: " + users.RecordCount() + " records in the user dataset");

if (typeof TavloUI == "undefined" || TavloUI.Headless) {
    report.Print();
    WScript.Echo("Tavlo report: printed to the file printer");
} else {
    report.ShowPreview();
}
