// server: none
// register: libkarvo.so
// print-to: memo_texts.pdf
// expect-pdf: memo_texts.pdf 1 홍길동 귀하|2024-05-31 기준|첫째 둘째|Tavlo & Co|회사: Tavlo & Co|월간 목록|사과, 배, 3 외
// Memo texts as hosts write them: a variable with text after it, several
// variables in one memo, a value the template gives, a list of values.
// Every memo prints its whole text with each name replaced by its value.
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}
var folder = WScript.ScriptFullName.substring(0, WScript.ScriptFullName.length - WScript.ScriptName.length);

var report = new ActiveXObject("XQuarnRPT.Report");
report.LoadFromFile(folder + "templates/memo_texts.fr3");
report.SetVariable("고객명", "홍길동");
report.SetVariable("A", "첫째");
report.SetVariable("B", "둘째");
report.SetVariable("CompanyName", "Tavlo & Co");
report.SetVariable("pagetitle", "월간");
// A list is kept as it is and prints its elements' texts.
report.SetVariable("Items", ["사과", "배", 3]);
check(report.GetVariable("Items") === "사과, 배, 3", "a list reads back joined: " + report.GetVariable("Items"));
// An object without a default value prints as nothing.
report.SetVariable("Object", report.CreateUserDataSet("Unused", 1, "A"));
check(report.GetVariable("Object") === "", "an object without a value reads empty");
report.Print();
