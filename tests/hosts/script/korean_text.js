// Korean text and characters beyond the Basic Multilingual Plane survive
// every crossing: into the object, back, into output and in arguments.
// args: 안녕하세요
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

var object = new ActiveXObject("Tavlo.TestObject");
var text = "한국어 텍스트 \uD834\uDD1E 끝";
object.Name = text;
check(object.Name === text, "the text comes back unchanged");
check(object.Name.length === 12, "characters beyond the plane count two, as in every script engine");
check(object.Combine("가", 3, "·") === "가·가·가", "Korean text in method arguments and results");
check(WScript.Arguments(0) === "안녕하세요", "a Korean command-line argument");
object.Data = ["배열", "값"];
check(object.Data.join("/") === "배열/값", "Korean text inside arrays");
try {
    object.Fail(0, "오류가 발생했습니다");
} catch (e) {
    check(e.message === "오류가 발생했습니다", "a Korean error message");
}
WScript.Echo(object.Name);
WScript.Echo(WScript.Arguments(0));
