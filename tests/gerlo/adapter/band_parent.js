// AddBandHeader with a parent band that does not exist (or is the new band
// itself) fails before it adds anything: the next band takes the index the
// failed one would have had.
// server: none
// register: libgerlo.so
var t = new ActiveXObject("Gerlo.Tavlo");
WScript.Echo("first: " + t.AddBandHeader("A"));
var parents = [2, 99];
for (var i = 0; i < parents.length; i++) {
  try {
    t.AddBandHeader("B", 0, 0, 80, true, true, true, false, "none", -1, parents[i]);
    WScript.Echo("parent " + parents[i] + " accepted");
  } catch (e) {
    WScript.Echo("parent " + parents[i] + " failed: " + e.message);
  }
}
WScript.Echo("next: " + t.AddBandHeader("C", 0, 0, 80, true, true, true, false, "none", -1, 1));
