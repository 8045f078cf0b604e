// The grid reached through the object bridge: its published properties,
// objects made by class name, owned components and the errors a script sees.
// server: none
// register: libgerlo.so
function check(condition, what) {
    if (!condition)
        throw new Error("check failed: " + what);
}

function failure(action) {
    try {
        action();
    } catch (e) {
        return e.message;
    }
    return "no error";
}

var tavlo = new ActiveXObject("Gerlo.Tavlo");
var g = tavlo.GridObject();
check(g.Name == "FGrid", "the grid's name: " + g.Name);
check(g.Width > 0 && g.Height > 0, "size");
check(g.Enabled && g.Visible, "enabled and visible");

g.Color = "clRed";
check(g.Color == 255, "a colour by its name: " + g.Color);
g.BorderStyle = "cxcbsNone";
check(g.BorderStyle == 0, "border style by name");
g.BorderStyle = true;
check(g.BorderStyle == 1, "border style from a Boolean");
g.Width = 321.9;
check(g.Width == 321, "width truncated: " + g.Width);
tavlo.GridEnabled = false;
check(!g.Enabled, "the same grid as the control's");

var again = tavlo.GridObject();
again.Height = 123;
check(g.Height == 123, "the same wrapper while one is held");

// Objects made by class name: a component the grid cannot own belongs to
// its wrapper; a component made from a component is owned by it.
var parent = g.get("Component");
parent.Name = "Parent";
var kid = parent.GetInstance("TComponent");
kid.Name = "Kid";
kid.Tag = 7;
check(parent.comp_Kid.Tag == 7, "comp_ reaches an owned component");
check(parent.kid.Name == "Kid", "so does the plain name");

WScript.Echo(failure(function () { g.get("Nope"); }));
WScript.Echo(failure(function () { return g.NoSuchMember; }));
WScript.Echo(failure(function () { g.Width = "wide"; }));
WScript.Echo(failure(function () { parent.comp_Kid = 1; }));
check(g.Width == 321, "a refused width leaves the width");
WScript.Echo("done");
