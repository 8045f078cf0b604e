#!/usr/bin/env bash
# Runs a host script with a real window on a private X server (Xvfb on a
# display number it picks itself), types into its edit and clicks its button
# with xdotool, and checks what the script's click handler did.
#   windowed_script_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/xvfb_session.sh"

start_host
wait_for 300 printed "button " || fail "the script did not show its form"
alive || fail "the script ended before it was clicked"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"

window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo windowed script$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo windowed script\""

read -r _ edit_x edit_y < <(grep '^edit ' "$work/stdout")
read -r _ button_x button_y < <(grep '^button ' "$work/stdout")

# The pointer stays over the window, so the keys go to it.
timeout 15 xdotool mousemove --window "$window" "$edit_x" "$edit_y" click 1 || fail "xdotool could not click the edit"
sleep 0.3
timeout 15 xdotool type --delay 30 "hello" || fail "xdotool could not type"
sleep 0.3
timeout 15 xdotool mousemove --window "$window" "$button_x" "$button_y" click 1 || fail "xdotool could not click the button"

wait_host 200 || fail "the click did not end the script"
[ "$host_code" = 7 ] || tracer_crashed || fail "exit code $host_code, expected 7 from the click handler"
grep -qx 'clicked: hello' "$work/stdout" || fail "the handler did not see the typed text"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
