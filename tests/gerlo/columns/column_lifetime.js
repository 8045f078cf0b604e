// A host holds column objects and properties objects longer than their
// columns: after ClearAllObj and after the control itself is released, every
// connected member fails with a message (never a read of freed memory), and
// a new column in the old place does not bring an old object back.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
function attempt(label, f) {
  try { var r = f(); WScript.Echo(label + ": " + r); }
  catch (e) { WScript.Echo(label + " failed: " + e.message + " (" + (e.number >>> 0).toString(16) + ")"); }
}
function columns() {
  t.AddColumnHeader("Text", "Name");
  t.AddColumnHeader("Currency", "Amount");
}
columns();
var name = t.GetColumn(0);
var amount = t.GetColumn(1);
var nameProps = name.GetProperties();
var amountProps = amount.GetProperties();
attempt("before: caption", function () { return name.Caption; });
attempt("before: display format", function () { return amountProps.DisplayFormat; });

// Rebuilding the columns: the held objects stand for columns that are gone.
t.ClearAllObj();
attempt("after ClearAllObj: caption", function () { return name.Caption; });
attempt("after ClearAllObj: caption :=", function () { name.Caption = "x"; });
attempt("after ClearAllObj: GetProperties", function () { return amount.GetProperties(); });
attempt("after ClearAllObj: GetPropTypeName", function () { return amount.GetPropTypeName(); });
attempt("after ClearAllObj: index", function () { return amount.index; });
attempt("after ClearAllObj: MaxLength", function () { return nameProps.MaxLength; });
attempt("after ClearAllObj: MinValue :=", function () { amountProps.MinValue = 1; });
columns();
attempt("new columns, old object: caption", function () { return name.Caption; });
attempt("new columns, new object: caption", function () { return t.GetColumn(0).Caption; });

// The control released while the host still holds its column objects.
name = t.GetColumn(0);
nameProps = name.GetProperties();
amountProps = t.GetColumn(1).GetProperties();
t = null;
Duktape.gc();
attempt("control released: caption", function () { return name.Caption; });
attempt("control released: width :=", function () { name.Width = 10; });
attempt("control released: AlignHorz", function () { return nameProps.AlignHorz; });
attempt("control released: DecimalPlaces :=", function () { amountProps.DecimalPlaces = 1; });
attempt("control released: GetName", function () { return amountProps.GetName(); });
