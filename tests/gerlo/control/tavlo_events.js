// OnLoadFinish greets every sink as it connects, once per connection.
// server: none
// register: libgerlo.so
var loads = 0;
function first_OnLoadFinish() { loads++; WScript.Echo("first: OnLoadFinish"); }
function second_OnLoadFinish() { WScript.Echo("second: OnLoadFinish"); }

var tavlo = new ActiveXObject("Gerlo.Tavlo");
WScript.ConnectObject(tavlo, "first_");
WScript.Echo("loads " + loads);
tavlo.Caption = "no event for a property";
WScript.ConnectObject(tavlo, "second_");
WScript.Echo("loads " + loads);
