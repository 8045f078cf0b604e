// The script host finds the control's form and shows it in a form of its own.
// server: none
// register: libgerlo.so
var tavlo = new ActiveXObject("Gerlo.Tavlo");
var form = TavloUI.CreateForm("Tavlo host", 620, 400);
var site = form.AddObject(tavlo, 10, 10, 598, 383);
WScript.Echo(site.Width + "x" + site.Height);
