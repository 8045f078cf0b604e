// The example host script: run by ./tavlo.sh run.
WScript.Echo("Tavlo script host: " + WScript.ScriptName);
