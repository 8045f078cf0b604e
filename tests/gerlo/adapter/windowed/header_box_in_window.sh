#!/usr/bin/env bash
# The header box of a check column in a real window on a private X server,
# clicked with xdotool as a person would: the whole column is ticked and
# sorted (checked by the script once the key q is pressed).
#   header_box_in_window.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/../../../hosts/xvfb_session.sh"

"$bin/regsvr" "$bin/libgerlo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

start_host
wait_for 300 printed "box " || fail "the script did not show its form"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"

window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo header box$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo header box\""
read -r _ box_x box_y < <(grep '^box ' "$work/stdout")
xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }

xdo mousemove --window "$window" "$box_x" "$box_y" click 1
sleep 0.5
xdo key q
wait_host 100 || fail "the key q did not end the script"
[ "$host_code" = 0 ] || tracer_crashed || fail "exit code $host_code"
grep -qx 'ticked 4 values 11111 rows 2,0,1,3,4' "$work/stdout" \
  || fail "the click did not tick and sort the column"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
